#include "render/text_fitting.h"

#include <algorithm>
#include <cmath>

namespace orvello {

namespace {

constexpr int kLeastFontPercent = 60;
constexpr int kFontStepPercent = 5;
constexpr int kLeastWidthPercent = 10;

} // namespace

Fitting fitToRoom(int asked, double room, const std::function<double(int, int)>& widthAt) {
    Fitting f;
    for (int percent = 100; percent >= kLeastFontPercent; percent -= kFontStepPercent) {
        f.size = sizeAtPercent(asked, percent);
        f.fontPercent = percent;
        if (widthAt(f.size, 100) <= room) return f;
    }
    // Still too long at the least font: narrower letters, from the ratio
    // down a percent at a time, as widths round.
    const double least = widthAt(f.size, 100);
    f.stretch = std::clamp(static_cast<int>(100 * room / least), kLeastWidthPercent, 99);
    while (f.stretch > kLeastWidthPercent && widthAt(f.size, f.stretch) > room)
        --f.stretch;
    return f;
}

} // namespace orvello
