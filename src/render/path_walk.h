#pragma once

#include "render/ring_path.h"

#include <vector>

namespace orvello {

// A ring path measured along its length, running clockwise on screen
// whichever way the outline was drawn: points at fractional lengths, the
// direction of travel there, and where the path crosses the seal's vertical
// and horizontal axes. Jumps of more than a few pixels (the gaps of a broken
// line) add no length.
class PathWalk {
public:
    // With `withCorners`, the joins of a vertex outline's sides are noted.
    // `scale` is the path's pixels per pixel of the window's seal: a die's
    // path is sampled as sparsely as the window's, its steps grown with it,
    // so what counts as a gap and the span a direction is taken over grow
    // too.
    PathWalk(const RingPath& path, bool withCorners, double scale = 1);

    [[nodiscard]] bool empty() const { return xs_.size() < 2; }
    [[nodiscard]] double length() const { return length_; }
    [[nodiscard]] bool closed() const { return closed_; }

    struct Spot {
        double x = 0, y = 0;  // pixels from the seal's centre
        double travelDeg = 0; // direction of travel, screen degrees (y down)
    };
    // The point `s` pixels along, wrapped round a closed path and held to the
    // ends of an open one; its direction is the path's from `span` before it
    // to `span` after (a few pixels at least, which smooths the steps of
    // whole pixels).
    [[nodiscard]] Spot at(double s, double span = 0) const;

    // Where the path crosses the axis straight up from the centre (the top),
    // straight down, and to the left and right; the nearest point to that
    // direction when it does not cross it.
    [[nodiscard]] double top() const { return top_; }
    [[nodiscard]] double bottom() const { return bottom_; }
    [[nodiscard]] double left() const { return left_; }
    [[nodiscard]] double right() const { return right_; }
    // Where the sides of a vertex outline meet.
    [[nodiscard]] const std::vector<double>& corners() const { return corners_; }
    // The length from `from` clockwise to `to`.
    [[nodiscard]] double arc(double from, double to) const;

private:
    [[nodiscard]] Spot point(double s) const;
    [[nodiscard]] double wrapped(double s) const;
    [[nodiscard]] double crossing(int axis, const std::vector<double>& radii) const;

    double jump_;      // farther apart than this is a gap in the path
    double leastSpan_; // the least span a direction is taken over
    std::vector<double> xs_, ys_, along_;
    double length_ = 0;
    bool closed_ = false;
    double top_ = 0, bottom_ = 0, left_ = 0, right_ = 0;
    std::vector<double> corners_;
};

// A side between two corners: where it starts along the walk, its length,
// and its middle on the seal; `room` is what the texts set on it may take.
struct Side {
    double from = 0;
    double length = 0;
    double x = 0, y = 0;
    double room = 0;
    [[nodiscard]] double middle() const { return from + length / 2; }
};

// The walk's sides, from corner to corner in order along it (a line that
// does not close also from its start and to its end); the gaps of a broken
// line are none.
std::vector<Side> sidesOf(const PathWalk& walk);

} // namespace orvello
