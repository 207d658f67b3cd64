// After a load, the traced outline again from what the design file holds: the
// file keeps only the leading part of the traced points (and of a long vertex
// list), so the rest would be whatever the window held before.
#include "app/tform1.h"
#include "paramfile/outline_blocks.h"
#include "platform/numbers.h"

#include <cmath>

namespace orvello {

namespace {

// Whether the traced points begin as the file's blocks hold them.
bool sameTrace(const ContourState& c, const DesignFile& d) {
    if (c.TraceLast != d.variables.TraceLast) return false;
    auto same = [](const IntBlock& block, const auto& points) {
        for (std::size_t i = 0; i < block.whole.size() && i < points.size(); ++i)
            if (points[i] != block.whole[i]) return false;
        return true;
    };
    return same(d.traceX, c.TraceX) && same(d.traceY, c.TraceY) && same(d.traceDirs, c.TraceDir);
}

// Whether the vertices begin as the file's blocks hold them; `held` counts
// the vertex slots the blocks carry.
bool sameVertices(const ContourState& c, const DesignFile& d, int held) {
    for (int k = 1; k <= held && k <= c.ContourVertexCount; ++k) {
        const auto i = static_cast<std::size_t>(k + kVertexLeadingZeros);
        if (c.ContourX[k] != d.vertexX.whole[i] || c.ContourY[k] != d.vertexY.whole[i])
            return false;
    }
    return true;
}

} // namespace

void TForm1::retraceLoadedOutline(const DesignFile& d) {
    const double scale = geometry.ViewScale;
    if (!(scale > 0) || !std::isfinite(scale)) return;
    if (contour.ContourIsEllipse != 0) {
        // The window traces from view radii: whole ones from the mouse and at
        // start-up, others from typed millimetres. Take the first that gives
        // the points the file holds; failing that, the radii decide.
        const double rx = contour.RadiusXPx / scale;
        const double ry = contour.RadiusYPx / scale;
        for (const auto& [x, y] : {std::pair{std::round(rx), std::round(ry)}, std::pair{rx, ry}}) {
            shapes_.circling(x, y);
            if (sameTrace(contour, d)) return;
        }
        shapes_.circling(rx, ry);
        return;
    }
    if (contour.ContourVertexCount < 2) return;
    // A regular polygon of many sides is longer than its blocks: rebuild it
    // from its first vertex, which lies straight above the centre.
    const int held = static_cast<int>(d.vertexX.whole.size()) - 1 - kVertexLeadingZeros;
    if (contour.ContourKind == kShapePolygon && contour.ContourVertexCount > held) {
        const int count = contour.ContourVertexCount;
        const double r = -contour.ContourY[1] / scale;
        for (const double radius : {std::round(r), r}) {
            shapes_.mrect(SpinEdit9.value(), radius, radius);
            if (contour.ContourVertexCount == count && sameVertices(contour, d, held)) break;
        }
    }
    shapes_.retrace();
}

} // namespace orvello
