#pragma once

#include "contour/contour_state.h"
#include "design/trig_tables.h"
#include "platform/controls/surface_controls.h"

namespace orvello {

// The routines that turn a shape into contour state, drawing on the 133 x 133
// contour view as they go. Radii and half-sides are in view pixels; every
// result is in seal pixels (view distance x viewScale, rounded half to even).
class ContourShapes {
public:
    ContourShapes(ContourState& contour, const SealGeometry& geometry, const TrigTables& trig,
                  ui::Image& view)
        : c_(contour), g_(geometry), trig_(trig), view_(view) {}

    // Traces the ellipse (or circle, when |rx| == |ry|) about the seal centre
    // and records its radii. Draws it on the view only while the view's pen
    // is in copy mode: a rubber band already shows it otherwise.
    void traceEllipticContour(double rx, double ry);
    // Traces the segment into the point list (1.5 points per seal pixel,
    // both ends) when `draw` is set. Always clears isEllipse.
    void traceSegment(int x1, int y1, int x2, int y2, int segment, bool draw);
    // The regular polygon's vertex list, drawn on the view with its pen.
    void buildRegularPolygon(int sides, double rx, double ry);
    // The rectangle with corners (+-a, +-b), starting at (a, b).
    void buildRectangle(double a, double b);
    // Rebuilds the point list from the non-gap segments of the vertex list.
    void retraceVertexContour();
    // Wipes the view white and draws the red centre cross.
    void clearContourView();

private:
    void traceCirclePoints(double rx, double ry);
    void traceEllipsePoints(double rx, double ry);
    [[nodiscard]] int toSeal(double view) const;

    ContourState& c_;
    const SealGeometry& g_;
    const TrigTables& trig_;
    ui::Image& view_;
};

// Direction code of a segment, in quarter degrees: from the foot of the
// perpendicular dropped from the seal centre onto its line (0 straight
// below the centre, 360 straight right).
int segmentDirection(int x1, int y1, int x2, int y2);

} // namespace orvello
