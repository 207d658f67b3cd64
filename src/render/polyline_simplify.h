#pragma once

#include "platform/vector_path.h"

#include <vector>

namespace orvello {

// The polyline with the points dropped that lie within `tolerance` of the
// line through the points kept round them (Douglas-Peucker): a side traced
// pixel by pixel becomes one straight line. The ends are always kept.
std::vector<PointF> simplified(const std::vector<PointF>& line, double tolerance);

} // namespace orvello
