/*
 * Both reliefs come from one measure, the squared distance of each pixel to the nearest ink, taken
 * before a pixel is written. The shoulders can therefore be drawn into the die itself, while the
 * counter-die gets a bitmap of its own.
 */
#include "render/die_relief.h"

#include "render/distance_transform.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace orvello {

namespace {

// Whatever is not exactly white counts as ink, greys included.
std::vector<std::uint8_t> inkOf(const Bitmap& die) {
    std::vector<std::uint8_t> ink;
    ink.reserve(static_cast<std::size_t>(die.width()) * die.height());
    for (int y = 0; y < die.height(); ++y)
        for (const Colour c : die.row(y))
            ink.push_back(c != kWhite ? 1 : 0);
    return ink;
}

} // namespace

Colour greyOf(int level) {
    const auto g = static_cast<Colour>(level);
    return g | g << 8 | g << 16;
}

void addShoulders(Bitmap& die, double widthPx, bool rounded) {
    if (widthPx <= 0) return;
    const std::vector<float> far = squaredDistances(inkOf(die), die.width(), die.height());
    const double reach = widthPx * widthPx;
    std::size_t i = 0;
    for (int y = 0; y < die.height(); ++y)
        for (Colour& c : die.row(y)) {
            const double squared = far[i++];
            if (squared == 0 || squared >= reach) continue;
            // How much of the ink's height the slope keeps this far out.
            const double out = std::sqrt(squared) / widthPx;
            // Two pixels out of a width of four, the straight slope keeps 0.5 and gives grey 128;
            // the rounded one keeps 0.87 and gives 34.
            const double kept = rounded ? std::sqrt(1 - out * out) : 1 - out;
            c = greyOf(static_cast<int>(std::lround(255 * (1 - kept))));
        }
}

Bitmap counterDie(const Bitmap& die, double clearancePx) {
    const std::vector<float> far = squaredDistances(inkOf(die), die.width(), die.height());
    const double reach = clearancePx * clearancePx;
    // Where the die stands, with room round it, the counter-die is cut away.
    Bitmap counter(die.width(), die.height(), kBlack);
    std::size_t i = 0;
    // A clearance of 0 still clears the ink itself; a die without ink leaves the counter-die
    // black.
    for (int y = 0; y < die.height(); ++y)
        for (Colour& c : counter.row(y))
            if (far[i++] <= reach) c = kWhite;
    return counter;
}

} // namespace orvello
