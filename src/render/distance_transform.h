#pragma once

#include <cstdint>
#include <vector>

namespace orvello {

// The exact squared Euclidean distance of every pixel of a w x h grid to
// the nearest pixel `marked` (non-zero), in linear time (Felzenszwalb and
// Huttenlocher's lower envelope of parabolas along the rows, after a scan
// down and up the columns). A grid with no mark has every distance "far"
// (larger than any in the grid).
std::vector<float> squaredDistances(const std::vector<std::uint8_t>& marked, int w, int h);

} // namespace orvello
