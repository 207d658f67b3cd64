// Today's split layout on box glyphs: the words shared over the sides along
// the top and along the bottom, whichever way the outline was drawn.
#include "render/ring_path.h"
#include "render/split_lettering.h"
#include "support/box_render.h"
#include "support/outlines.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace orvello {
namespace {

constexpr int kSpacing = 3;

class SplitLettering : public ::testing::Test, protected testing::BoxRender {
protected:
    std::vector<PlacedGlyph> set(const ContourState& contour, const std::string& upper,
                                 const std::string& lower) {
        design.rings.splitBySides = true;
        design.rings.cornerStars = true;
        ringRecordOn(contour, upper, lower, 20, 20); // box letters 20 wide, at depth 20
        return setSplit(*context, 1, kSpacing);
    }
};

TEST_F(SplitLettering, UpperWordsRunAlongTheTopAndLowerAlongTheBottom) {
    const struct {
        const char* outline;
        ContourState contour;
    } cases[] = {
        {"rectangle clockwise from top left",
         testing::vertexOutline(
             {{-370, -300}, {370, -300}, {370, 300}, {-370, 300}, {-370, -300}})},
        {"rectangle anticlockwise from bottom right",
         testing::vertexOutline({{370, 300}, {370, -300}, {-370, -300}, {-370, 300}, {370, 300}})},
        {"hexagon from the top, anticlockwise", testing::regularOutline(6, 370, -90, false)},
    };
    for (const auto& c : cases) {
        const auto placed = set(c.contour, "AB CD EF", "XY Z");
        std::string upper, lower;
        for (const PlacedGlyph& g : placed) {
            if (g.star) continue;
            // Short texts keep to the sides along the top and the bottom.
            EXPECT_GT(std::abs(g.y), 150) << c.outline << " " << g.glyph.text;
            EXPECT_EQ(g.y < 0, g.line == 0) << c.outline << " " << g.glyph.text;
            (g.line == 0 ? upper : lower) += g.glyph.text;
        }
        // Every word in order; the spaces only between words on one side.
        for (std::string* text : {&upper, &lower})
            text->erase(std::remove(text->begin(), text->end(), ' '), text->end());
        EXPECT_EQ(upper, "ABCDEF") << c.outline;
        EXPECT_EQ(lower, "XYZ") << c.outline;
        // Left to right where letters share a level side.
        for (std::size_t q = 0; q + 1 < placed.size(); ++q) {
            const PlacedGlyph& a = placed[q];
            const PlacedGlyph& b = placed[q + 1];
            if (!a.star && !b.star && a.line == b.line && std::abs(a.y - b.y) < 1) {
                EXPECT_LT(a.x, b.x) << c.outline << " " << a.glyph.text << b.glyph.text;
            }
        }
        // No letter inside a star's room.
        for (const PlacedGlyph& star : placed) {
            if (!star.star) continue;
            for (const PlacedGlyph& g : placed) {
                if (g.star) continue;
                EXPECT_GE(std::hypot(g.x - star.x, g.y - star.y),
                          star.width / 2 + kSpacing + g.width / 2 - 1)
                    << c.outline << " " << g.glyph.text;
            }
        }
    }
}

// A text too long for its own sides takes the upright ones too, and a share
// still too long for its side is fitted to it.
TEST_F(SplitLettering, ATextTooLongTakesTheUprightSidesAndIsFittedToThem) {
    design.rings.floor.capitalMm = 0.3; // box letters 20 points wide are below the usual floor
    const auto placed = set(
        testing::vertexOutline({{-300, -200}, {300, -200}, {300, 200}, {-300, 200}, {-300, -200}}),
        "WWWWWWWWWWWWWWWWWWWW WWWWWWWWWWWWWWWWWWWW WWWWWWWWWWWWWWWWWWWW", "Z");
    int onTop = 0, upright = 0;
    for (const PlacedGlyph& g : placed) {
        if (g.star || g.line != 0) continue;
        // Inside its side at depth 20: the top from -280 to 280, the upright
        // ones from -180 to 180.
        if (std::abs(g.y + 180) < 1) {
            ++onTop;
            EXPECT_LE(std::abs(g.x) + g.width / 2, 281);
        } else {
            ++upright;
            EXPECT_NEAR(std::abs(g.x), 280, 1);
            EXPECT_LE(std::abs(g.y) + g.width / 2, 181);
        }
    }
    EXPECT_GT(onTop, 0);
    EXPECT_GT(upright, 0);
    ASSERT_EQ(context->lettering.fitted.size(), 1u);
    EXPECT_LT(context->lettering.fitted[0].fontPercent, 100);
}

} // namespace
} // namespace orvello
