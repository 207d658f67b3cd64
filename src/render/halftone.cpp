/*
 * Turns rows of lightness into ink dots, passing each pixel's rounding error on to neighbours not
 * yet visited. Two row buffers trade places: the lower one gathers error while the upper one is
 * decided, then becomes the upper one. The ink buffer is reused as well, so takeRow must copy
 * whatever it wants to keep.
 */
#include "render/halftone.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace orvello {

namespace {

constexpr float kWhiteLightness = 765;
constexpr float kMiddle = 384; // as the threshold at brightness 0

// One row's lightness, brightened, and which of its pixels are paper: paper
// neither takes ink nor passes error on.
struct GreyRow {
    std::vector<float> lightness;
    std::vector<std::uint8_t> paper;

    explicit GreyRow(std::size_t width) : lightness(width), paper(width) {}

    void brighten(int brightness) {
        for (std::size_t i = 0; i < lightness.size(); ++i) {
            // Paper is judged before brightening, so a grey lifted to 765 can still take error,
            // and a negative brightness leaves paper white.
            paper[i] = lightness[i] >= kWhiteLightness;
            lightness[i] =
                std::clamp(lightness[i] + static_cast<float>(brightness), 0.0F, kWhiteLightness);
        }
    }
    void take(std::ptrdiff_t x, float error) {
        if (x < 0 || x >= std::ssize(lightness)) return;
        const auto at = static_cast<std::size_t>(x);
        if (paper[at] == 0) lightness[at] += error;
    }
};

} // namespace

void diffuseRows(int rows, int width, int brightness,
                 const std::function<void(int row, std::span<float> lightness)>& readRow,
                 const std::function<void(int row, std::span<const std::uint8_t> ink)>& takeRow) {
    if (rows <= 0 || width <= 0) return;
    const auto w = static_cast<std::size_t>(width);
    GreyRow here(w);
    GreyRow below(w);
    std::vector<std::uint8_t> ink(w);
    readRow(0, here.lightness);
    here.brighten(brightness);
    for (int y = 0; y < rows; ++y) {
        const bool last = y + 1 == rows;
        // The next row is read before this one hands error down, because reading it later would
        // overwrite that error.
        if (!last) {
            readRow(y + 1, below.lightness);
            below.brighten(brightness);
        }
        const bool leftward = (y % 2) != 0;
        const std::ptrdiff_t step = leftward ? -1 : 1;
        std::ranges::fill(ink, 0);
        for (std::ptrdiff_t k = 0; k < width; ++k) {
            const std::ptrdiff_t x = leftward ? width - 1 - k : k;
            const auto at = static_cast<std::size_t>(x);
            if (here.paper[at] != 0) continue;
            const bool dark = here.lightness[at] < kMiddle;
            ink[at] = dark ? 1 : 0;
            // A lightness of 300 becomes ink and leaves 300: 131.25 goes ahead, then 56.25, 93.75
            // and 18.75 go below. A lightness of 500 stays white and leaves -265, which darkens
            // its neighbours.
            const float error = here.lightness[at] - (dark ? 0 : kWhiteLightness);
            here.take(x + step, error * 7 / 16);
            if (last) continue;
            below.take(x - step, error * 3 / 16);
            below.take(x, error * 5 / 16);
            below.take(x + step, error * 1 / 16);
        }
        takeRow(y, ink);
        std::swap(here, below);
    }
}

} // namespace orvello
