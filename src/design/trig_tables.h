#pragma once

#include "platform/indexed_array.h"

#include <cstdint>

namespace orvello {

// Sine and cosine by quarter degree over two turns, times 1000, rounded:
// entry i is for the angle i * pi / 720. Rendering, tracing and rotation
// turn points with these instead of calling sin and cos per point.
struct TrigTables {
    IndexedArray<std::int32_t, 0, 2880> sine;
    IndexedArray<std::int32_t, 0, 2880> cosine;

    void fill();
};

} // namespace orvello
