/*
 * Turns mouse moves and releases on the contour view into the seal's outline. While a figure is
 * tracked, mouseMove() wipes the old rubber band by drawing it again in NotXor mode and then draws
 * it at the new point. mouseUp() fixes the figure and has ContourShapes trace it, except that a
 * polyline gathers vertices until a right release. The two share EditorState, which must keep the
 * end last drawn for the next wipe.
 */
#include "contour/editor.h"

#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

namespace orvello {

namespace {

double viewDistance(int x, int y) {
    return std::hypot(x - kViewCentre, y - kViewCentre);
}

} // namespace

double ContourEditor::viewToMm(int v) const {
    // The view's 132 pixel steps span the whole seal: at 40 mm, v = 99 gives 40 * 33 / 132 = 10
    // mm.
    const double mm = static_cast<double>(g_.sealMm * (v - kViewCentre)) / 132;
    return roundTenth(mm);
}

int ContourEditor::radiusTo(int x, int y) {
    // The cap keeps the figure within the view: the corner (0, 0) is 93 pixels from the centre but
    // yields 66.
    return std::min(kViewCentre, roundHalfEven(viewDistance(x, y)));
}

void ContourEditor::drawRubberBand(int x1, int y1, int x2, int y2, PenMode mode, int sides) {
    Canvas& pen = view_.canvas();
    pen.penMode = mode;
    // Subtracting from this mirrors a coordinate through the centre: 100 pairs with 32.
    const int far = 2 * kViewCentre;
    switch (c_.shapeTool) {
    case ShapeCode::Polygon: {
        const int r = radiusTo(x1, y1);
        // This call draws the sides while it fills the vertex list. buildRectangle() only fills
        // the list, so the rectangle is drawn separately.
        shapes_.buildRegularPolygon(sides, r, r);
        break;
    }
    case ShapeCode::Polyline:
        pen.moveTo(x1, y1);
        pen.lineTo(x2, y2);
        break;
    case ShapeCode::Rectangle:
        pen.rectangle(x1, y1, far - x1, far - y1);
        shapes_.buildRectangle(x1 - kViewCentre, y1 - kViewCentre);
        break;
    case ShapeCode::Ellipse:
        pen.ellipse(x1, y1, far - x1, far - y1);
        break;
    case ShapeCode::Circle: {
        const int r = radiusTo(x1, y1);
        pen.ellipse(kViewCentre - r, kViewCentre - r, kViewCentre + r, kViewCentre + r);
        break;
    }
    default:
        break;
    }
}

MouseReadout ContourEditor::mouseMove(int x, int y, int sides) {
    MouseReadout out;
    out.status =
        "X=" + formatDecimal(viewToMm(x)) + " mm    Y=" + formatDecimal(viewToMm(y)) + " mm";
    const bool tracking = e_.shapeTracking != 0;
    if (tracking && (c_.shapeTool == ShapeCode::Rectangle || c_.shapeTool == ShapeCode::Ellipse)) {
        out.radiusX = formatDecimal(viewToMm(x));
        out.radiusY = formatDecimal(viewToMm(y));
    }
    if (c_.shapeTool == ShapeCode::Circle || c_.shapeTool == ShapeCode::Polygon) {
        const double half = g_.sealMm / 2.0;
        const double d = std::min(roundTenth(viewDistance(x, y) * g_.sealMm / 132), half);
        if (tracking) {
            out.radiusX = formatDecimal(d);
            out.radiusY = out.radiusX;
        }
        e_.mouseRadius = radiusTo(x, y);
    }
    if (tracking) {
        // The wipe must repeat the same end, fixed point and side count as the last draw, or
        // traces of the band stay on the view.
        if (e_.rubberShown != 0)
            drawRubberBand(e_.rubberEndX, e_.rubberEndY, e_.clickX, e_.clickY, PenMode::NotXor,
                           sides);
        e_.rubberShown = 1;
    }
    e_.rubberEndX = x;
    e_.rubberEndY = y;
    // Comes after the wipe, so that the vertex list of a rectangle or polygon is left at the
    // current point.
    if (tracking) drawRubberBand(x, y, e_.clickX, e_.clickY, PenMode::NotXor, sides);
    return out;
}

void ContourEditor::addPolylineVertex(int x, int y) {
    const int n = c_.vertexCount;
    // With three vertices present, the new one takes slot 4 and segmentGap[3] describes the
    // segment leading to it. The first click writes slot 0, which the closing right release
    // clears.
    c_.vertexX[n + 1] = roundHalfEven((x - kViewCentre) * g_.viewScale);
    c_.vertexY[n + 1] = roundHalfEven((y - kViewCentre) * g_.viewScale);
    // A click that starts a new stroke joins it to the last one with a gap.
    c_.segmentGap[n] = e_.shapeTracking != 0 ? 0 : 1;
    c_.vertexCount = n + 1;
    if (c_.vertexCount >= 2) c_.isEllipse = 0;
}

void ContourEditor::mouseUp(ui::MouseButton button, int x, int y, int sides) {
    view_.canvas().penColour = kBlack;
    e_.lastUpX = x;
    e_.lastUpY = y;
    const bool polyline = c_.shapeTool == ShapeCode::Polyline;
    if (polyline && button == ui::MouseButton::Right && e_.shapeTracking != 0) {
        e_.rubberEndX = x;
        e_.rubberEndY = y;
        // If the mouse has not moved since the last band was drawn, this wipes the side that was
        // never fixed.
        drawRubberBand(x, y, e_.clickX, e_.clickY, PenMode::NotXor, sides);
        e_.shapeTracking = 0;
    }
    // A full polyline ignores further vertex clicks.
    const bool full = polyline && c_.vertexCount >= kMaxVertices;
    if (button == ui::MouseButton::Left && !full) {
        e_.clickX = x;
        e_.clickY = y;
        // The anchor stays at the start of a polyline stroke, while clickX and clickY follow each
        // accepted left release.
        if (e_.shapeTracking == 0) {
            e_.anchorX = x;
            e_.anchorY = y;
        }
        switch (c_.shapeTool) {
        case ShapeCode::Circle: {
            const int r = radiusTo(x, y);
            shapes_.traceEllipticContour(r, r);
            break;
        }
        case ShapeCode::Ellipse:
            shapes_.traceEllipticContour(x - kViewCentre, y - kViewCentre);
            break;
        case ShapeCode::Polygon: {
            const int r = radiusTo(x, y);
            c_.radiusXPx = c_.radiusYPx = roundHalfEven(r * g_.viewScale / 2);
            // Traces the vertices that the last drawRubberBand() left in the list.
            shapes_.retraceVertexContour();
            break;
        }
        case ShapeCode::Rectangle:
            c_.radiusXPx = roundHalfEven((x - kViewCentre) * g_.viewScale);
            c_.radiusYPx = roundHalfEven((y - kViewCentre) * g_.viewScale);
            shapes_.retraceVertexContour();
            break;
        case ShapeCode::Polyline:
            addPolylineVertex(x, y);
            break;
        default:
            break;
        }
        // A polyline stays open so that the next click joins on; other figures stop following the
        // mouse.
        e_.shapeTracking = polyline ? 1 : 0;
    }
    if (polyline && button == ui::MouseButton::Right) {
        c_.segmentGap[0] = 0;
        // Retraces from the first vertex, so strokes finished earlier are included.
        shapes_.retraceVertexContour();
    }
    c_.kind = c_.shapeTool;
}

} // namespace orvello
