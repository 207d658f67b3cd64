// Greys turned into dots of ink: as dense as the grey is dark.
#include "render/halftone.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace orvello {
namespace {

// The whole picture diffused, row after row.
std::vector<std::uint8_t> diffused(const std::vector<float>& picture, int width, int brightness) {
    std::vector<std::uint8_t> ink;
    const int rows = static_cast<int>(picture.size()) / width;
    diffuseRows(
        rows, width, brightness,
        [&](int row, std::span<float> out) {
            std::copy_n(picture.begin() + static_cast<std::ptrdiff_t>(row) * width, width,
                        out.begin());
        },
        [&](int, std::span<const std::uint8_t> dots) {
            ink.insert(ink.end(), dots.begin(), dots.end());
        });
    return ink;
}

double inkShare(const std::vector<std::uint8_t>& ink) {
    double n = 0;
    for (const std::uint8_t i : ink)
        n += i;
    return n / static_cast<double>(ink.size());
}

TEST(Halftone, AGreyIsInkedInProportionToItsDarkness) {
    constexpr int kSide = 64;
    const struct {
        float lightness;
        int brightness;
        double share;
    } cases[] = {
        {0, 0, 1},   {191, 0, 0.75}, {382, 0, 0.5},    {574, 0, 0.25},
        {764, 0, 0}, {765, -300, 0}, {382, 191, 0.25}, {382, -191, 0.75},
    };
    for (const auto& c : cases) {
        const auto ink =
            diffused(std::vector<float>(kSide * kSide, c.lightness), kSide, c.brightness);
        EXPECT_NEAR(inkShare(ink), c.share, 0.02) << c.lightness << " " << c.brightness;
    }
}

// A white picture with a grey square: the white round it stays paper, the
// square is dotted, no dot bleeds out of it.
TEST(Halftone, PaperStaysPaper) {
    constexpr int kSide = 32;
    std::vector<float> picture(kSide * kSide, 765);
    for (int y = 8; y < 24; ++y)
        for (int x = 8; x < 24; ++x)
            picture[static_cast<std::size_t>(y * kSide + x)] = 300;
    const auto ink = diffused(picture, kSide, 0);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            if (x < 8 || x >= 24 || y < 8 || y >= 24) {
                EXPECT_EQ(ink[static_cast<std::size_t>(y * kSide + x)], 0) << x << "," << y;
            }
    EXPECT_GT(inkShare(ink), 0.5 * 256 / 1024);
}

} // namespace
} // namespace orvello
