// After a load, the traced outline again from what the design file holds: the
// file keeps only the leading part of the traced points (and of a long vertex
// list), so the rest would be whatever the window held before.
#include "app/main_window.h"
#include "paramfile/outline_blocks.h"
#include "platform/numbers.h"

#include <cmath>

namespace orvello {

namespace {

// Whether the traced points begin as the file's blocks hold them.
bool sameTrace(const ContourState& c, const DesignFile& d) {
    if (c.traceLast != d.variables.traceLast) return false;
    auto same = [](const IntBlock& block, const auto& points) {
        for (std::size_t i = 0; i < block.whole.size() && i < points.size(); ++i)
            if (points[i] != block.whole[i]) return false;
        return true;
    };
    return same(d.traceX, c.traceX) && same(d.traceY, c.traceY) && same(d.traceDirs, c.traceDir);
}

// Whether the vertices begin as the file's blocks hold them; `held` counts
// the vertex slots the blocks carry.
bool sameVertices(const ContourState& c, const DesignFile& d, int held) {
    for (int k = 1; k <= held && k <= c.vertexCount; ++k) {
        const auto i = static_cast<std::size_t>(k + kVertexLeadingZeros);
        if (c.vertexX[k] != d.vertexX.whole[i] || c.vertexY[k] != d.vertexY.whole[i]) return false;
    }
    return true;
}

} // namespace

void MainWindow::retraceLoadedOutline(const DesignFile& d) {
    const double scale = design.geometry.viewScale;
    if (!(scale > 0) || !std::isfinite(scale)) return;
    if (design.contour.isEllipse != 0) {
        // The window traces from view radii: whole ones from the mouse and at
        // start-up, others from typed millimetres. Take the first that gives
        // the points the file holds; failing that, the radii decide.
        const double rx = design.contour.radiusXPx / scale;
        const double ry = design.contour.radiusYPx / scale;
        for (const auto& [x, y] : {std::pair{std::round(rx), std::round(ry)}, std::pair{rx, ry}}) {
            shapePage.shapes().traceEllipticContour(x, y);
            if (sameTrace(design.contour, d)) return;
        }
        shapePage.shapes().traceEllipticContour(rx, ry);
        return;
    }
    if (design.contour.vertexCount < 2) return;
    // A regular polygon of many sides is longer than its blocks: rebuild it
    // from its first vertex, which lies straight above the centre.
    const int held = static_cast<int>(d.vertexX.whole.size()) - 1 - kVertexLeadingZeros;
    if (design.contour.kind == ShapeCode::Polygon && design.contour.vertexCount > held) {
        const int count = design.contour.vertexCount;
        const double r = -design.contour.vertexY[1] / scale;
        for (const double radius : {std::round(r), r}) {
            shapePage.shapes().buildRegularPolygon(shapePage.polygonSidesSpin.value(), radius,
                                                   radius);
            if (design.contour.vertexCount == count && sameVertices(design.contour, d, held)) break;
        }
    }
    shapePage.shapes().retraceVertexContour();
}

} // namespace orvello
