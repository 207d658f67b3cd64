#pragma once

#include <algorithm>
#include <cmath>
#include <functional>

namespace orvello {

// The font a text is set in to fit its room: the size asked when it fits,
// else smaller in steps down to 60 %, then narrower letters.
struct Fitting {
    int size = 0;
    int stretch = 100;     // letters' width, percent of their own
    int fontPercent = 100; // of the size asked
    [[nodiscard]] bool reduced() const { return fontPercent != 100 || stretch != 100; }
};

// The size asked at `percent` of itself, never below 1.
inline int sizeAtPercent(int asked, int percent) {
    return std::max(1, static_cast<int>(std::lround(asked * percent / 100.0)));
}

// `widthAt(size, stretch)` is the text's width set in that font. A text that
// does not fit even at 10 % of its width is set at 10 %.
Fitting fitToRoom(int asked, double room, const std::function<double(int, int)>& widthAt);

} // namespace orvello
