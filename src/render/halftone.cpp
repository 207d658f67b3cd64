#include "render/halftone.h"

#include <algorithm>
#include <cstddef>

namespace orvello {

namespace {

constexpr float kWhiteLightness = 765;
constexpr float kMiddle = 384; // as the threshold at brightness 0

} // namespace

std::vector<std::uint8_t> diffuseToInk(std::vector<float> lightness, int width, int brightness) {
    std::vector<std::uint8_t> ink(lightness.size(), 0);
    if (width <= 0) return ink;
    const auto w = static_cast<std::ptrdiff_t>(width);
    const auto rows = static_cast<std::ptrdiff_t>(lightness.size()) / w;
    // Paper is kept apart: it neither takes ink nor passes error on.
    std::vector<std::uint8_t> paper(lightness.size());
    for (std::size_t i = 0; i < lightness.size(); ++i) {
        paper[i] = lightness[i] >= kWhiteLightness;
        lightness[i] =
            std::clamp(lightness[i] + static_cast<float>(brightness), 0.0F, kWhiteLightness);
    }
    const auto spread = [&](std::ptrdiff_t x, std::ptrdiff_t y, float error) {
        if (x < 0 || x >= w || y >= rows) return;
        const auto at = static_cast<std::size_t>(y * w + x);
        if (paper[at] == 0) lightness[at] += error;
    };
    for (std::ptrdiff_t y = 0; y < rows; ++y) {
        const bool leftward = (y % 2) != 0;
        const std::ptrdiff_t step = leftward ? -1 : 1;
        for (std::ptrdiff_t k = 0; k < w; ++k) {
            const std::ptrdiff_t x = leftward ? w - 1 - k : k;
            const auto at = static_cast<std::size_t>(y * w + x);
            if (paper[at] != 0) continue;
            const bool dark = lightness[at] < kMiddle;
            ink[at] = dark ? 1 : 0;
            const float error = lightness[at] - (dark ? 0 : kWhiteLightness);
            spread(x + step, y, error * 7 / 16);
            spread(x - step, y + 1, error * 3 / 16);
            spread(x, y + 1, error * 5 / 16);
            spread(x + step, y + 1, error * 1 / 16);
        }
    }
    return ink;
}

} // namespace orvello
