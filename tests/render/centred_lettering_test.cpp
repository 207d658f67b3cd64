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
        {"hexagon from the top, anticlockwise", regularOutline(6, 370, -90, false)},
        {"triangle", regularOutline(3, 380, -90, true)},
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

// Too long for its half, a text is set tighter, then smaller, then narrower:
// its letters never overlap, it stays on its half, however short the other
// text, and the ring is noted.
TEST_F(CentredLettering, ATextTooLongForItsHalfIsFittedAndNoted) {
    const ContourState circle = ellipseOutline(260, 260);
    const ContourState octagon = regularOutline(8, 260, 22.5, true);
    const std::string longLower(28, 'Z'); // nearly fills its half
    const struct {
        const char* what;
        ContourState outline;
        std::size_t letters;
        std::string lower;
        int leastFont, mostFont;
        bool narrowed;
    } cases[] = {
        {"fits", circle, 20, longLower, 100, 100, false},
        {"smaller", circle, 40, longLower, 60, 95, false},
        {"narrower", circle, 60, longLower, 60, 60, true},
        {"over a short lower text", circle, 40, "XYZ", 60, 95, false},
        {"on an octagon", octagon, 40, "XYZ", 60, 95, false},
    };
    for (const auto& c : cases) {
        const auto placed = set(c.outline, std::string(c.letters, 'A'), c.lower);
        const auto upper = line(placed, 0);
        ASSERT_EQ(upper.size(), c.letters) << c.what;
        for (std::size_t q = 0; q + 1 < upper.size(); ++q)
            EXPECT_GE(upper[q + 1].along - upper[q].along -
                          (upper[q].width + upper[q + 1].width) / 2,
                      -0.01)
                << c.what << " " << q;
        // Above the horizontal axis.
        EXPECT_LT(upper.front().y - upper.front().width / 2, 1) << c.what;
        EXPECT_LT(upper.back().y - upper.back().width / 2, 1) << c.what;
        const auto& fitted = context->lettering.fitted;
        if (c.mostFont == 100) {
            EXPECT_TRUE(fitted.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(fitted.size(), 1u) << c.what;
        EXPECT_EQ(fitted[0].number, 1);
        EXPECT_GE(fitted[0].fontPercent, c.leastFont) << c.what;
        EXPECT_LE(fitted[0].fontPercent, c.mostFont) << c.what;
        EXPECT_EQ(fitted[0].widthPercent < 100, c.narrowed) << c.what;
    }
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

// With auto-distribution two texts that fill the ring between them stand one
// gap apart all round, the two seams included.
TEST_F(CentredLettering, AutoDistributedTextsAreEvenlySpacedAcrossTheSeams) {
    const auto placed = set(ellipseOutline(300, 300), "ABCDEFGHIJKL", "MNOPQRSTUVW", true);
    const auto upper = line(placed, 0);
    const auto lower = line(placed, 1);
    const double length = PathWalk(context->lettering.path, false).length();
    // Clockwise from one letter's far edge to the next one's near edge.
    const auto gap = [&](const PlacedGlyph& a, const PlacedGlyph& b) {
        const double apart = std::fmod(b.along - a.along + 2 * length, length);
        return apart - (a.width + b.width) / 2;
    };
    const double even = gap(upper[0], upper[1]);
    EXPECT_GT(even, 3 * kSpacing); // spread well beyond the letter spacing
    for (std::size_t q = 0; q + 1 < upper.size(); ++q)
        EXPECT_NEAR(gap(upper[q], upper[q + 1]), even, 1) << q;
    for (std::size_t q = 0; q + 1 < lower.size(); ++q)
        EXPECT_NEAR(gap(lower[q + 1], lower[q]), even, 1) << q; // the lower reads anticlockwise
    EXPECT_NEAR(gap(upper.back(), lower.back()), even, 1) << "the right seam";
    EXPECT_NEAR(gap(lower.front(), upper.front()), even, 1) << "the left seam";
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

// A text alone with auto-distribution spreads over its own half only.
TEST_F(CentredLettering, ATextAloneSpreadsOverItsOwnHalf) {
    for (const bool upperAlone : {true, false}) {
        const auto placed = set(ellipseOutline(360, 360), upperAlone ? "ABCDE" : "",
                                upperAlone ? "" : "VWXYZ", true);
        ASSERT_EQ(placed.size(), 5u);
        for (const PlacedGlyph& g : placed)
            EXPECT_LT(upperAlone ? g.y : -g.y, 0) << g.glyph.text;
        // From the left end of its half to the right, half a gap in from each:
        // far wider than its own spacing.
        EXPECT_NEAR(placed.front().y, placed.back().y, 2) << upperAlone;
        EXPECT_LT(std::abs(placed.front().y), 120) << upperAlone;
    }
}

} // namespace
} // namespace orvello
