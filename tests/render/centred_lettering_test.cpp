// Today's layout of the ring texts, on box glyphs: where the texts stand on
// every outline whichever way it was drawn, their spacing, fitting and the
// corner stars.
#include "render/centred_lettering.h"
#include "render/path_walk.h"
#include "render/ring_path.h"
#include "support/box_render.h"
#include "support/outlines.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace orvello {
namespace {

constexpr int kInset = 40;
constexpr int kSpacing = 3;
constexpr int kPoints = 20;

using testing::ellipseOutline;
using testing::regularOutline;

// A closed vertex outline through the points in order.
ContourState vertices(std::vector<Point> points) {
    points.push_back(points.front());
    return testing::vertexOutline(points);
}

double degreesOf(const PlacedGlyph& g) {
    return std::atan2(g.y, g.x) * 180 / std::numbers::pi;
}

// The glyph's turn off upright, in degrees, -180..180.
double tilt(int quarterDegrees) {
    return std::remainder(quarterDegrees / 4.0, 360.0);
}

class CentredLettering : public ::testing::Test, protected testing::BoxRender {
protected:
    std::vector<PlacedGlyph> set(const ContourState& contour, const std::string& upper,
                                 const std::string& lower, bool autoDistribute = false,
                                 bool stars = false) {
        design.rings.autoDistribute = autoDistribute;
        design.rings.cornerStars = stars;
        ringRecordOn(contour, upper, lower, kPoints, kInset); // box letters kPoints wide
        return setCentred(*context, 1, kSpacing);
    }
    static std::vector<PlacedGlyph> line(const std::vector<PlacedGlyph>& all, int which) {
        std::vector<PlacedGlyph> out;
        for (const PlacedGlyph& g : all)
            if (!g.star && g.line == which) out.push_back(g);
        return out;
    }
};

TEST_F(CentredLettering, TheTextsStandOnTheTopAndBottomOfEveryOutlineHoweverDrawn) {
    const struct {
        const char* outline;
        ContourState contour;
    } cases[] = {
        {"circle", ellipseOutline(360, 360)},
        {"wide ellipse", ellipseOutline(380, 230)},
        {"tall ellipse", ellipseOutline(230, 380)},
        {"rectangle clockwise from top left",
         vertices({{-370, -300}, {370, -300}, {370, 300}, {-370, 300}})},
        {"rectangle anticlockwise from bottom right",
         vertices({{370, 300}, {370, -300}, {-370, -300}, {-370, 300}})},
        {"hexagon from the right, clockwise", regularOutline(6, 370, 0, true)},
    };
    for (const auto& c : cases) {
        const auto placed = set(c.contour, "ABCDEFG", "XYZ");
        const auto upper = line(placed, 0);
        const auto lower = line(placed, 1);
        ASSERT_EQ(upper.size(), 7u) << c.outline;
        ASSERT_EQ(lower.size(), 3u) << c.outline;
        EXPECT_NEAR(degreesOf(upper[3]), -90, 2) << c.outline;
        EXPECT_NEAR(degreesOf(lower[1]), 90, 2) << c.outline;
        for (std::size_t q = 0; q + 1 < upper.size(); ++q) {
            EXPECT_GT(upper[q + 1].along, upper[q].along) << c.outline; // clockwise: left to right
            // Neighbours' boxes are the letter spacing apart along the path.
            const double gap =
                upper[q + 1].along - upper[q].along - (upper[q].width + upper[q + 1].width) / 2;
            EXPECT_NEAR(gap, kSpacing, 1) << c.outline << " " << q;
        }
        for (std::size_t q = 0; q + 1 < lower.size(); ++q) {
            EXPECT_GT(lower[q + 1].x, lower[q].x) << c.outline; // left to right
            const double gap =
                lower[q].along - lower[q + 1].along - (lower[q].width + lower[q + 1].width) / 2;
            EXPECT_NEAR(gap, kSpacing, 1) << c.outline << " " << q;
        }
        // Tops outward at the top; at the bottom half a turn, which the
        // lower text's flip makes upright.
        EXPECT_NEAR(tilt(upper[3].angle), 0, 2) << c.outline;
        EXPECT_NEAR(std::abs(tilt(lower[1].angle)), 180, 2) << c.outline;
    }
}

// On an outline with sharp corners no word breaks over a corner: each side
// carries whole words centred on it, and a corner star stands only where
// texts meet, never between letters of one text.
TEST_F(CentredLettering, OnSharpCornersWordsStandWhollyOnASide) {
    const struct {
        const char* outline;
        ContourState contour;
    } cases[] = {
        {"triangle", regularOutline(3, 380, -90, true)},
        {"hexagon from the top", regularOutline(6, 370, -90, false)},
        {"rectangle", vertices({{-370, -250}, {370, -250}, {370, 250}, {-370, 250}})},
    };
    for (const auto& c : cases) {
        for (const bool stars : {false, true}) {
            design.rings.floor.capitalMm = 0.3; // box letters are below the usual floor
            const auto placed =
                set(c.contour, "ABCDEFGHIJ KLMNOPQRST UVWXYZABCD", "XYZ", false, stars);
            for (int which = 0; which < 2; ++which) {
                const auto text = line(placed, which);
                const auto letters = std::ranges::count_if(
                    text, [](const PlacedGlyph& g) { return g.glyph.text != " "; });
                ASSERT_EQ(letters, which == 0 ? 30 : 3) << c.outline;
                // Letters of a word (ten each above) turn alike: they stand
                // on one side.
                std::vector<PlacedGlyph> marks;
                std::ranges::copy_if(text, std::back_inserter(marks),
                                     [](const PlacedGlyph& g) { return g.glyph.text != " "; });
                for (std::size_t q = 0; q + 1 < marks.size(); ++q) {
                    if (which == 0 && (q + 1) % 10 == 0) continue; // the next word
                    EXPECT_NEAR(tilt(marks[q].angle), tilt(marks[q + 1].angle), 2)
                        << c.outline << " " << marks[q].glyph.text;
                }
            }
            // No star between two letters of one text, in the order it reads.
            const double length = PathWalk(context->lettering.path, false).length();
            const auto ahead = [length](double from, double to) {
                return std::fmod(to - from + 2 * length, length);
            };
            for (const PlacedGlyph& star : placed) {
                if (!star.star) continue;
                for (const int which : {0, 1}) {
                    const auto text = line(placed, which);
                    for (std::size_t q = 0; q + 1 < text.size(); ++q) {
                        const double a = which == 0 ? text[q].along : text[q + 1].along;
                        const double b = which == 0 ? text[q + 1].along : text[q].along;
                        EXPECT_GE(ahead(a, star.along), ahead(a, b))
                            << c.outline << ": a star inside text " << which << " at " << q;
                    }
                }
            }
        }
    }
}

// A word too long for any side even at the floor cannot be set side by
// side, whether the outline's corners or the split asked for chose that:
// the texts flow over the sides instead, but no letter stands across a
// corner, and a short text whose anchor is a corner stands whole on one
// side beside it rather than broken by the corner.
TEST_F(CentredLettering, TooLongForItsSidesNoLetterStandsAcrossACorner) {
    const struct {
        const char* outline;
        ContourState contour;
        bool splitAsked;
    } cases[] = {
        {"hexagon from the top", regularOutline(6, 370, -90, false), false},
        {"hexagon split as asked", regularOutline(6, 370, -90, false), true},
        {"rectangle split as asked", vertices({{-370, -250}, {370, -250}, {370, 250}, {-370, 250}}),
         true},
    };
    for (const auto& c : cases) {
        design.rings.splitBySides = c.splitAsked;
        const std::string word = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ";
        const auto placed = set(c.contour, word, "XYZ");
        const PathWalk walk(context->lettering.path, true);
        for (const PlacedGlyph& g : placed)
            for (const double corner : walk.corners())
                EXPECT_GT(std::min(walk.arc(corner, g.along), walk.arc(g.along, corner)),
                          g.width / 2 - 0.01)
                    << c.outline << ": " << g.glyph.text << " across a corner";
        const auto lower = line(placed, 1);
        ASSERT_EQ(lower.size(), 3u) << c.outline;
        EXPECT_NEAR(tilt(lower[0].angle), tilt(lower[2].angle), 2) << c.outline;
        const auto upper = line(placed, 0);
        ASSERT_EQ(upper.size(), word.size()) << c.outline;
        // Flowing: the word is on more than one side.
        EXPECT_GT(std::abs(tilt(upper.front().angle) - tilt(upper.back().angle)), 10) << c.outline;
    }
}

// A text that can only be set by running onto the sides of the other
// text lacks room, and is noted so, however much room the ring has in all.
TEST_F(CentredLettering, ATextRunningOntoTheOthersSidesIsNotedLacking) {
    const ContourState flat = vertices({{-370, -160}, {370, -160}, {370, 160}, {-370, 160}});
    for (const std::size_t letters : {20u, 40u, 50u, 60u, 70u}) {
        const auto upper = line(set(flat, std::string(letters, 'W'), "XYZ"), 0);
        const bool onTheBottom = std::ranges::any_of(
            upper, [](const PlacedGlyph& g) { return std::abs(tilt(g.angle)) > 135; });
        const auto& fitted = context->lettering.fitted;
        const bool lacking = !fitted.empty() && fitted.back().shortMm > 0;
        EXPECT_TRUE(lacking || !onTheBottom) << letters;
    }
}

// The texts of a ring share its length: a long text runs past its half
// into room a short one leaves, at its own size; texts too long together
// are fitted together, one size, one narrowing and one gap for both; never
// below the floor, and what is still lacking there is noted.
TEST_F(CentredLettering, TheTextsShareTheRingAndAreFittedTogether) {
    const ContourState circle = ellipseOutline(260, 260);
    const struct {
        const char* what;
        std::size_t upper, lower;
        double floorMm;
        bool reduced, narrowed, lacking;
    } cases[] = {
        {"past its half", 40, 3, 1.5, false, false, false},
        {"fitted together", 40, 30, 0.3, true, false, false},
        {"narrowed at the floor", 40, 30, 1.5, false, true, false},
        {"lacking at the floor", 120, 60, 1.5, false, true, true},
    };
    for (const auto& c : cases) {
        design.rings.floor.capitalMm = c.floorMm;
        const auto placed = set(circle, std::string(c.upper, 'A'), std::string(c.lower, 'Z'));
        const auto upper = line(placed, 0);
        const auto lower = line(placed, 1);
        ASSERT_EQ(upper.size(), c.upper) << c.what;
        EXPECT_EQ(upper.front().size, lower.front().size) << c.what;
        EXPECT_EQ(upper.front().stretch, lower.front().stretch) << c.what;
        const auto& fitted = context->lettering.fitted;
        ASSERT_EQ(fitted.size(), c.reduced || c.narrowed || c.lacking ? 1u : 0u) << c.what;
        if (fitted.empty()) {
            // Further round than its half: its ends below the horizontal axis.
            EXPECT_GT(upper.front().y, 0) << c.what;
            EXPECT_GT(upper.back().y, 0) << c.what;
            continue;
        }
        EXPECT_EQ(fitted[0].fontPercent < 100, c.reduced) << c.what;
        EXPECT_EQ(fitted[0].widthPercent < 100, c.narrowed) << c.what;
        EXPECT_EQ(fitted[0].shortMm > 0, c.lacking) << c.what;
        if (c.lacking) continue;
        for (std::size_t q = 0; q + 1 < upper.size(); ++q)
            EXPECT_GE(upper[q + 1].along - upper[q].along -
                          (upper[q].width + upper[q + 1].width) / 2,
                      -0.01)
                << c.what << " " << q;
    }
}

// A pair the font kerns is set as close as the font sets it; other pairs
// keep the letter spacing.
TEST_F(CentredLettering, PairsTheFontKernsCloseUp) {
    struct Kerning : testing::BoxTextEngine {
        TextExtent measure(std::string_view text) override {
            TextExtent e = BoxTextEngine::measure(text);
            if (text == "AV") e.width -= 6;
            return e;
        }
    } kerning;
    GlyphPainter painter(kerning);
    ringRecordOn(ellipseOutline(360, 360), "AVA", "", kPoints, kInset);
    CreateContext c(design, seal, painter, progress);
    buildRingPath(c.lettering.path, design.contour, kInset);
    const auto upper = line(setCentred(c, 1, kSpacing), 0);
    ASSERT_EQ(upper.size(), 3u);
    const auto gap = [&](std::size_t q) {
        return upper[q + 1].along - upper[q].along - (upper[q].width + upper[q + 1].width) / 2;
    };
    EXPECT_NEAR(gap(0), kSpacing - 6, 0.01);
    EXPECT_NEAR(gap(1), kSpacing, 0.01);
}

// A text set smaller than its band asked stands in the band's middle: its
// cell lifted off the band's inner edge by half the height it lost.
TEST_F(CentredLettering, ATextSetSmallerStandsInTheMiddleOfItsBand) {
    design.rings.floor.capitalMm = 0.3;
    const int band = 2 * kPoints; // a box letter's cell is twice its width
    double radius[2] = {0, 0};
    int size = 0;
    for (const int lifted : {0, 1}) {
        ringRecordOn(ellipseOutline(260, 260), std::string(40, 'A'), std::string(30, 'Z'), kPoints,
                     kInset);
        context->lettering.bandHeight = lifted * band;
        const auto upper = line(setCentred(*context, 1, kSpacing), 0);
        radius[lifted] = std::hypot(upper[5].x, upper[5].y);
        size = upper[5].size;
    }
    ASSERT_LT(size, kPoints);
    EXPECT_NEAR(radius[1] - radius[0], (band - 2.0 * size) / 2, 0.5);
}

// Texts that take two thirds of the ring or more are spread round all of
// it, one gap for both, the two seams equal and at least a capital high;
// shorter ones keep their own spacing. Each stays centred on its anchor.
TEST_F(CentredLettering, LongTextsAreSpreadRoundTheRingShortOnesKeepTheirSpacing) {
    const struct {
        std::size_t upper, lower;
        bool spread;
    } cases[] = {{26, 22, true}, {12, 11, false}, {50, 0, true}, {5, 0, false}};
    for (const auto& c : cases) {
        const auto placed = set(ellipseOutline(300, 300), std::string(c.upper, 'A'),
                                std::string(c.lower, 'Z'), true);
        const auto upper = line(placed, 0);
        const auto lower = line(placed, 1);
        const double length = PathWalk(context->lettering.path, false).length();
        // Clockwise from one letter's far edge to the next one's near edge.
        const auto gap = [&](const PlacedGlyph& a, const PlacedGlyph& b) {
            const double apart = std::fmod(b.along - a.along + 2 * length, length);
            return apart - (a.width + b.width) / 2;
        };
        const std::string what = std::to_string(c.upper) + "+" + std::to_string(c.lower);
        const double even = gap(upper[0], upper[1]);
        if (c.spread)
            EXPECT_GT(even, 3 * kSpacing) << what;
        else
            EXPECT_NEAR(even, kSpacing, 0.01) << what;
        for (std::size_t q = 0; q + 1 < upper.size(); ++q)
            EXPECT_NEAR(gap(upper[q], upper[q + 1]), even, 0.5) << what << " " << q;
        for (std::size_t q = 0; q + 1 < lower.size(); ++q)
            EXPECT_NEAR(gap(lower[q + 1], lower[q]), even, 0.5) << what << " " << q;
        // Middles on the anchors, to a degree: between the middle letters.
        const auto middle = [](const std::vector<PlacedGlyph>& t) {
            const PlacedGlyph& a = t[(t.size() - 1) / 2];
            const PlacedGlyph& b = t[t.size() / 2];
            return std::atan2(a.y + b.y, a.x + b.x) * 180 / std::numbers::pi;
        };
        EXPECT_NEAR(middle(upper), -90, 1) << what;
        if (lower.empty()) continue;
        EXPECT_NEAR(middle(lower), 90, 1) << what;
        const double right = gap(upper.back(), lower.back());
        const double left = gap(lower.front(), upper.front());
        EXPECT_NEAR(right, left, 1) << what;
        EXPECT_GE(std::min(right, left), std::max(even, 0.7 * kPoints * 0.9) - 0.5) << what;
    }
}

// A separator typed at a join ("* MOSCOW *") is the seam: the texts may
// close up to a letter gap there, where letters keep a capital's height.
TEST_F(CentredLettering, ATypedSeparatorIsTheSeam) {
    const auto seams = [&](const std::string& lower) {
        const auto placed = set(ellipseOutline(200, 200), std::string(40, 'A'), lower, true);
        const auto upper = line(placed, 0);
        const auto low = line(placed, 1);
        const double length = PathWalk(context->lettering.path, false).length();
        const double apart = std::fmod(low.back().along - upper.back().along + 2 * length, length);
        return apart - (upper.back().width + low.back().width) / 2;
    };
    EXPECT_LT(seams("* ZZZZZZZ *"), seams("ZZZZZZZZZZZ") - 5);
}

// A star stands on every corner and no letter enters the star's room: the
// star's width and a letter spacing each side.
TEST_F(CentredLettering, CornerStarsStandOnTheCornersAndTheTextFlowsPast) {
    const auto placed =
        set(regularOutline(6, 370, -90, true), "ABCDEFGHIJKLMNOP", "QRSTUVW", true, true);
    std::vector<PlacedGlyph> stars;
    for (const PlacedGlyph& g : placed)
        if (g.star) stars.push_back(g);
    ASSERT_EQ(stars.size(), 6u);
    const double length = 2 * std::numbers::pi * 370; // more than the path: only a bound
    for (const PlacedGlyph& star : stars) {
        EXPECT_NEAR(std::remainder(degreesOf(star) + 90, 60.0), 0, 1); // on a corner
        for (const PlacedGlyph& g : placed) {
            if (g.star) continue;
            const double apart = std::abs(std::remainder(g.along - star.along, length));
            EXPECT_GE(apart, star.width / 2 + kSpacing + g.width / 2 - 0.5) << g.glyph.text;
        }
    }
}

// A line that does not close is shared by the two texts in turn, the upper
// along its first part and the lower along the rest, neither off its ends.
TEST_F(CentredLettering, AnOpenLineCarriesTheTextsInTurn) {
    const ContourState open = testing::vertexOutline({{-300, -200}, {300, -200}, {300, 300}});
    const auto placed = set(open, "ABCDEFGH", "XYZ");
    const auto upper = line(placed, 0);
    const auto lower = line(placed, 1);
    ASSERT_EQ(upper.size(), 8u);
    ASSERT_EQ(lower.size(), 3u);
    const double length = PathWalk(context->lettering.path, false).length();
    for (const auto* text : {&upper, &lower})
        for (const PlacedGlyph& g : *text) {
            EXPECT_GE(g.along - g.width / 2, -0.5) << g.glyph.text;
            EXPECT_LE(g.along + g.width / 2, length + 0.5) << g.glyph.text;
        }
    EXPECT_LT(upper.back().along, lower.back().along); // the lower reads back towards the cut
    EXPECT_LT(lower.back().along, lower.front().along);
}

} // namespace
} // namespace orvello
