#pragma once

#include "contour/contour_state.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace orvello {

// The outline moved inward by a depth, as a dense list of points (about 1.5
// per pixel) with a direction code each: 4 x the direction of travel in
// degrees + 1080, modulo 1440, not reduced. A glyph at angle 1080 - dir
// stands along the travel. Seal coordinates: pixels from the centre.
struct RingPath {
    // The window's seal keeps at most this many points of a path.
    static constexpr int kCapacity = 40001;

    // A die `scale` times the window's seal keeps as large a share of the
    // path as the window does; the points are held only as they come.
    explicit RingPath(double scale = 1)
        : capacity(std::max(kCapacity, static_cast<int>(std::ceil(kCapacity * scale)))) {}

    int capacity;
    int L = -1; // index of the last point; -1 when empty
    std::vector<std::int32_t> x, y, dir;
    double length = 0;

    void clear() {
        L = -1;
        length = 0;
        x.clear();
        y.clear();
        dir.clear();
    }
    // Appends a point; a full path takes no more.
    void append(int px, int py, int code) {
        if (L + 1 >= capacity) return;
        ++L;
        x.push_back(px);
        y.push_back(py);
        dir.push_back(code);
    }
};

// Every non-gap side of the vertex outline offset inward by `depth`, joined
// at the crossings of the offset lines; `afterSide` runs after each side, a
// gap side included.
void buildPolygonPath(RingPath& path, const ContourState& contour, int depth,
                      const std::function<void()>& afterSide = {});

// Side k alone, offset inward by `depth`.
void buildSidePath(RingPath& path, const ContourState& contour, int k, int depth);

// The ellipse with semi-axes radiusXPx - depth and radiusYPx - depth, from
// the bottom of the seal clockwise on screen.
void buildEllipsePath(RingPath& path, const ContourState& contour, int depth);

// The outline moved inward by `depth`, an ellipse or the vertex outline.
void buildRingPath(RingPath& path, const ContourState& contour, int depth);

} // namespace orvello
