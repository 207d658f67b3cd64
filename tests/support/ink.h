#pragma once

#include "platform/bitmap.h"

namespace orvello::testing {

// How many pixels are not white.
inline int inkCount(const Bitmap& b) {
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            n += b.at(x, y) != kWhite ? 1 : 0;
    return n;
}

} // namespace orvello::testing
