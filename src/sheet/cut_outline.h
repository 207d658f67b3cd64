#pragma once

#include "platform/bitmap.h"
#include "platform/vector_path.h"

#include <vector>

namespace orvello {

// The corners of the first and last inked pixel of every row of a die
// (anything not white is ink; pixel (x, y) spans [x, x + 1) x [y, y + 1)):
// the points whose convex hull holds all its ink.
std::vector<PointF> inkRowEnds(const Bitmap& die);

// The convex hull of the points, anticlockwise as a mathematician draws
// (positive area), without repeated or collinear points.
std::vector<PointF> convexHull(std::vector<PointF> points);

// The hull grown by `radius` all round: each edge moved out, each corner a
// round arc of short straight pieces (at most five degrees each).
std::vector<PointF> grownHull(const std::vector<PointF>& hull, double radius);

} // namespace orvello
