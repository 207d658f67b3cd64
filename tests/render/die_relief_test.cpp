// The relief a laser engraves: exact distances, shoulders and counter-dies.
#include "render/die_relief.h"
#include "render/distance_transform.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace orvello {
namespace {

// Every pixel's squared distance to the nearest mark, by looking at all.
std::vector<float> bruteForce(const std::vector<std::uint8_t>& marked, int w, int h) {
    std::vector<float> d(marked.size(), std::numeric_limits<float>::max());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int v = 0; v < h; ++v)
                for (int u = 0; u < w; ++u)
                    if (marked[static_cast<std::size_t>(v * w + u)] != 0)
                        d[static_cast<std::size_t>(y * w + x)] =
                            std::min(d[static_cast<std::size_t>(y * w + x)],
                                     static_cast<float>((x - u) * (x - u) + (y - v) * (y - v)));
    return d;
}

TEST(DistanceTransform, EveryDistanceIsExact) {
    std::mt19937 random(7);
    for (const auto& [w, h, share] : {std::tuple(23, 17, 0.02), std::tuple(9, 31, 0.2),
                                      std::tuple(40, 3, 0.05), std::tuple(1, 12, 0.3)}) {
        std::bernoulli_distribution mark(share);
        std::vector<std::uint8_t> marked(static_cast<std::size_t>(w * h));
        for (auto& m : marked)
            m = mark(random) ? 1 : 0;
        marked[0] = 1; // at least one
        EXPECT_EQ(squaredDistances(marked, w, h), bruteForce(marked, w, h)) << w << "x" << h;
    }
    // Nothing marked: everything is far.
    const auto none = squaredDistances(std::vector<std::uint8_t>(12, 0), 4, 3);
    EXPECT_TRUE(std::ranges::all_of(none, [](float d) { return d > 1e6F; }));
}

// Ink on the left half of a strip: the greys to the right of its edge.
std::vector<int> profile(double width, bool rounded) {
    Bitmap die(80, 3, kWhite);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 20; ++x)
            die.set(x, y, kBlack);
    addShoulders(die, width, rounded);
    std::vector<int> greys;
    for (int x = 19; x < 80; ++x)
        greys.push_back(static_cast<int>(die.at(x, 1) & 0xFF));
    return greys;
}

TEST(DieRelief, ShouldersRampFromInkToPaperAsWideAsAsked) {
    for (const bool rounded : {false, true})
        for (const double width : {1.0, 6.0, 24.5}) {
            const std::vector<int> greys = profile(width, rounded);
            EXPECT_EQ(greys.front(), 0); // the ink itself
            EXPECT_TRUE(std::ranges::is_sorted(greys)) << width;
            // Paper again from the width on, give or take a pixel.
            const auto paper = std::ranges::find(greys, 255) - greys.begin();
            EXPECT_NEAR(static_cast<double>(paper), width, 1.0) << width << " " << rounded;
        }
    // A rounded shoulder keeps more of its height near the ink.
    EXPECT_LT(profile(24, true)[12], profile(24, false)[12]);
    // None asked, none made.
    EXPECT_EQ(profile(0, false)[1], 255);
}

TEST(DieRelief, ACounterDieIsTheDieGrownByItsClearanceAndInverted) {
    Bitmap die(30, 20, kWhite);
    die.set(10, 10, kBlack);
    die.set(20, 5, kBlack);
    const Bitmap counter = counterDie(die, 3);
    for (int y = 0; y < die.height(); ++y)
        for (int x = 0; x < die.width(); ++x) {
            const bool near = std::hypot(x - 10, y - 10) <= 3 || std::hypot(x - 20, y - 5) <= 3;
            EXPECT_EQ(counter.at(x, y), near ? kWhite : kBlack) << x << "," << y;
        }
}

} // namespace
} // namespace orvello
