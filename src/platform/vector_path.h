#pragma once

#include <cstdint>
#include <vector>

namespace orvello {

// A point of a drawing; units are the drawing's own (pixels of the seal it
// was laid out on, y downwards, pixel (i, j) spanning [i, i + 1) x [j, j + 1)).
struct PointF {
    double x = 0;
    double y = 0;
    bool operator==(const PointF&) const = default;
};

enum class PathVerb : std::uint8_t { Move, Line, Cubic, Close };

// A filled outline: moves, lines, cubic curves (two control points and the
// end) and closes. The non-zero rule fills it unless `evenOdd` says so.
struct VectorPath {
    std::vector<PathVerb> verbs;
    std::vector<PointF> points; // one per move or line, three per cubic
    bool evenOdd = false;

    void moveTo(PointF p) {
        verbs.push_back(PathVerb::Move);
        points.push_back(p);
    }
    void lineTo(PointF p) {
        verbs.push_back(PathVerb::Line);
        points.push_back(p);
    }
    void cubicTo(PointF c1, PointF c2, PointF end) {
        verbs.push_back(PathVerb::Cubic);
        points.insert(points.end(), {c1, c2, end});
    }
    void close() { verbs.push_back(PathVerb::Close); }
    [[nodiscard]] bool empty() const { return verbs.empty(); }
};

} // namespace orvello
