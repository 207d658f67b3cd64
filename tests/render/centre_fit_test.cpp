// Today's layout of the seal's centre, on box glyphs: lines fitted inside the
// innermost ring, and the autosized emblem inside it, clear of the lines.
#include "render/centre_lines.h"
#include "render/centre_picture.h"
#include "support/box_render.h"
#include "support/outlines.h"

#include <cmath>
#include <gtest/gtest.h>

namespace orvello {
namespace {

constexpr int kRadius = 300;  // the circle's, in pixels
constexpr int kClearance = 6; // 0.3 mm on a 40 mm seal of 768 pixels
constexpr int kRoom = kRadius - kClearance;

// Half the circle's chord at height y.
double chord(double y) {
    return std::sqrt(std::max(0.0, double(kRoom) * kRoom - y * y));
}

class CentreFit : public ::testing::Test, protected testing::BoxRender {
protected:
    CentreFit() {
        design.contour = testing::ellipseOutline(kRadius, kRadius);
        design.rings.classicLayout = false;
        design.emblem.enabled = true;
        design.emblem.scaleXPercent = design.emblem.scaleYPercent = 100;
        design.emblemBitmap = Bitmap(4, 4, kBlack);
    }
    // Box letters `points` wide, twice as high.
    void lines(const std::vector<std::string>& texts, int points = 30) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            CentreLine& line = design.lines.centreLines[static_cast<int>(i) + 1];
            line.text = texts[i];
            line.pointSize = points;
        }
    }
    // The ink's rows and columns, from the seal's centre.
    struct Box {
        int left = 9999, top = 9999, right = -9999, bottom = -9999;
    };
    Box inkBox() const {
        Box b;
        for (int y = 0; y < seal.height(); ++y)
            for (int x = 0; x < seal.width(); ++x)
                if (seal.at(x, y) != kWhite) {
                    b.left = std::min(b.left, x - 384), b.right = std::max(b.right, x - 384);
                    b.top = std::min(b.top, y - 384), b.bottom = std::max(b.bottom, y - 384);
                }
        return b;
    }
};

// A line wider than the ring at its height is set smaller, then narrower,
// and noted; every line stays inside the ring at its top and bottom.
TEST_F(CentreFit, LinesAreFittedInsideTheInnermostRing) {
    const struct {
        std::size_t letters;
        int fontPercent;
        bool narrowed;
    } cases[] = {{4, 100, false}, {12, 100, false}, {24, 80, false}, {60, 60, true}};
    for (const auto& t : cases) {
        lines({"AB", std::string(t.letters, 'W'), "CD"});
        CreateContext& ctx = freshContext();
        const CentreBlock block = setCentreLines(ctx);
        for (int i = 1; i <= 3; ++i) {
            const SetCentreLine& set = block.lines[static_cast<std::size_t>(i)];
            EXPECT_LE(set.halfWidth, std::min(chord(double(set.top)), chord(double(set.bottom))))
                << t.letters << " line " << i;
        }
        const SetCentreLine& wide = block.lines[2];
        EXPECT_EQ(wide.font.fontPercent, t.fontPercent) << t.letters;
        EXPECT_EQ(wide.font.stretch < 100, t.narrowed) << t.letters;
        drawCentreLines(ctx, block, false);
        const bool noted = !ctx.lettering.fitted.empty();
        EXPECT_EQ(noted, t.fontPercent != 100) << t.letters;
        if (noted) {
            EXPECT_EQ(ctx.lettering.fitted.front(),
                      (FittedText{true, 2, t.fontPercent, wide.font.stretch}));
        }
    }
}

// The classic layout sets the lines as asked, however wide.
TEST_F(CentreFit, TheClassicLayoutLeavesTheLinesAsAsked) {
    design.rings.classicLayout = true;
    lines({std::string(60, 'W')});
    const CentreBlock block = setCentreLines(freshContext());
    EXPECT_EQ(block.lines[1].font.size, 30);
    EXPECT_EQ(block.lines[1].halfWidth, 900);
}

// Autosized, the emblem is the largest square inside the ring: centred with
// no lines, above or below a block of lines, and behind a block that leaves
// too little room, whose letters then clear it round.
TEST_F(CentreFit, TheEmblemStaysInsideTheRingAndClearOfTheLines) {
    const struct {
        const char* what;
        std::vector<std::string> texts;
        int points;
        bool behind;
    } cases[] = {
        {"no lines", {}, 30, false},
        {"one line", {"ABCD"}, 30, false},
        {"three lines", {"AB", "ABCDEF", "AB"}, 30, false},
        {"six lines", {"AB", "ABCD", "ABCDEF", "ABCDEF", "ABCD", "AB"}, 30, false},
        {"a block filling the ring", {"AB", "ABCD", "ABCDEF", "ABCDEF", "ABCD", "AB"}, 42, true},
    };
    for (const auto& t : cases) {
        design.lines = {};
        lines(t.texts, t.points);
        seal = Bitmap(768, 768);
        CreateContext& ctx = freshContext();
        CentreBlock block = setCentreLines(ctx);
        const bool behind = imposeEmblem(ctx, block);
        const Box emblem = inkBox();
        EXPECT_EQ(behind, t.behind) << t.what;
        // Every corner of the emblem inside the ring.
        for (const int x : {emblem.left, emblem.right})
            for (const int y : {emblem.top, emblem.bottom})
                EXPECT_LE(std::hypot(x, y), kRoom + 1.5) << t.what;
        if (!t.behind && !block.empty()) {
            EXPECT_TRUE(emblem.bottom < block.top() - kClearance + 1 ||
                        emblem.top > block.bottom() + kClearance - 1)
                << t.what;
            // The emblem and the lines one group, centred on the seal to
            // 0.2 mm (4 pixels).
            const double top = std::min<double>(emblem.top, static_cast<double>(block.top()));
            const double bottom =
                std::max<double>(emblem.bottom + 1, static_cast<double>(block.bottom()));
            EXPECT_NEAR((top + bottom) / 2, 0, 4) << t.what;
        }
        if (t.texts.empty()) {
            EXPECT_NEAR(emblem.right, kRoom / std::sqrt(2.0), 2) << t.what;
        }
        if (!t.behind) continue;
        // Behind: a ring of white round each letter, ink beyond it.
        drawCentreLines(ctx, block, behind);
        const SetCentreLine& line = block.lines[3]; // "ABCDEF"
        const int y = static_cast<int>(line.top + line.bottom) / 2 + 384;
        const int edge = 384 + line.halfWidth;
        EXPECT_NE(seal.at(edge - 2, y), kWhite) << "the letter";
        EXPECT_EQ(seal.at(edge + kClearance - 1, y), kWhite) << "its halo";
        EXPECT_NE(seal.at(edge + kClearance + 3, y), kWhite) << "the emblem beyond";
    }
}

// Alone, an emblem is as large as its ink allows: a round picture fills
// the ring, a square one stands inside it.
TEST_F(CentreFit, AnEmblemAloneIsTheLargestItsInkAllows) {
    constexpr int kSide = 256;
    Bitmap disc(kSide, kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            if (std::hypot(x - (kSide - 1) / 2.0, y - (kSide - 1) / 2.0) < kSide / 2.0)
                disc.set(x, y, kBlack);
    for (const bool round : {true, false}) {
        design.emblemBitmap = round ? disc : Bitmap(64, 64, kBlack);
        seal = Bitmap(768, 768);
        CreateContext& ctx = freshContext();
        CentreBlock block = setCentreLines(ctx);
        imposeEmblem(ctx, block);
        const Box box = inkBox();
        EXPECT_NEAR(box.right, round ? kRoom : kRoom / std::sqrt(2.0), 5) << round;
        EXPECT_NEAR(box.left + box.right, 0, 2) << round;
        EXPECT_NEAR(box.top + box.bottom, 0, 2) << round;
    }
}

// An empty picture imposes nothing and leaves the lines centred.
TEST_F(CentreFit, AnEmptyPictureLeavesTheLinesCentred) {
    design.emblemBitmap = Bitmap();
    lines({"ABCD"});
    CreateContext& ctx = freshContext();
    CentreBlock block = setCentreLines(ctx);
    const long long top = block.top();
    EXPECT_FALSE(imposeEmblem(ctx, block));
    EXPECT_EQ(block.top(), top);
    EXPECT_EQ(inkBox().right, -9999); // no ink at all
}

// A light grey picture is paper to the threshold; with halftone it is dots
// of ink as dense as it is dark.
TEST_F(CentreFit, WithHalftoneAnEmblemsGreysAreDotted) {
    design.emblemBitmap = Bitmap(4, 4, 0x9A9A9A); // lightness 462 of 765
    for (const bool halftone : {false, true}) {
        design.emblem.halftone = halftone;
        seal = Bitmap(768, 768);
        CreateContext& ctx = freshContext();
        CentreBlock block = setCentreLines(ctx);
        imposeEmblem(ctx, block);
        const Box box = inkBox();
        double inked = 0;
        for (int y = -100; y < 100; ++y)
            for (int x = -100; x < 100; ++x)
                inked += seal.at(384 + x, 384 + y) != kWhite ? 1 : 0;
        EXPECT_NEAR(inked / 40000, halftone ? 1 - 462.0 / 765 : 0, 0.02) << halftone;
        if (halftone) {
            EXPECT_NEAR(box.right, kRoom / std::sqrt(2.0), 2);
        }
    }
}

} // namespace
} // namespace orvello
