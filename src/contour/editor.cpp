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

double ContourEditor::millimetres(int v) const {
    const double mm = static_cast<double>(g_.SealMm * (v - kViewCentre)) / 132;
    return roundTenth(mm);
}

int ContourEditor::radiusTo(int x, int y) {
    return std::min(kViewCentre, Round(viewDistance(x, y)));
}

void ContourEditor::DrawShape(int x1, int y1, int x2, int y2, PenMode mode, int sides) {
    Canvas& pen = view_.canvas();
    pen.penMode = mode;
    const int far = 2 * kViewCentre;
    switch (c_.ShapeTool) {
    case kShapePolygon: {
        const int r = radiusTo(x1, y1);
        shapes_.mrect(sides, r, r);
        break;
    }
    case kShapePolyline:
        pen.moveTo(x1, y1);
        pen.lineTo(x2, y2);
        break;
    case kShapeRectangle:
        pen.rectangle(x1, y1, far - x1, far - y1);
        shapes_.setrect(x1 - kViewCentre, y1 - kViewCentre);
        break;
    case kShapeEllipse:
        pen.ellipse(x1, y1, far - x1, far - y1);
        break;
    case kShapeCircle: {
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
    out.status = "X=" + numtext(millimetres(x)) + " mm    Y=" + numtext(millimetres(y)) + " mm";
    const bool tracking = e_.ShapeTracking != 0;
    if (tracking && (c_.ShapeTool == kShapeRectangle || c_.ShapeTool == kShapeEllipse)) {
        out.radiusX = numtext(millimetres(x));
        out.radiusY = numtext(millimetres(y));
    }
    if (c_.ShapeTool == kShapeCircle || c_.ShapeTool == kShapePolygon) {
        const double half = g_.SealMm / 2.0;
        const double d = std::min(roundTenth(viewDistance(x, y) * g_.SealMm / 132), half);
        if (tracking) {
            out.radiusX = numtext(d);
            out.radiusY = out.radiusX;
        }
        e_.MouseRadius = radiusTo(x, y);
    }
    if (tracking) {
        if (e_.RubberShown != 0)
            DrawShape(e_.RubberEndX, e_.RubberEndY, e_.ClickX, e_.ClickY, PenMode::NotXor, sides);
        e_.RubberShown = 1;
    }
    e_.RubberEndX = x;
    e_.RubberEndY = y;
    if (tracking) DrawShape(x, y, e_.ClickX, e_.ClickY, PenMode::NotXor, sides);
    return out;
}

void ContourEditor::addPolylineVertex(int x, int y) {
    const int n = c_.ContourVertexCount;
    c_.ContourX[n + 1] = Round((x - kViewCentre) * g_.ViewScale);
    c_.ContourY[n + 1] = Round((y - kViewCentre) * g_.ViewScale);
    // A click that starts a new stroke joins it to the last one with a gap.
    c_.ContourGap[n] = e_.ShapeTracking != 0 ? 0 : 1;
    c_.ContourVertexCount = n + 1;
    if (c_.ContourVertexCount >= 2) c_.ContourIsEllipse = 0;
}

void ContourEditor::mouseUp(ui::MouseButton button, int x, int y, int sides) {
    view_.canvas().penColour = kBlack;
    e_.LastUpX = x;
    e_.LastUpY = y;
    const bool polyline = c_.ShapeTool == kShapePolyline;
    if (polyline && button == ui::MouseButton::Right && e_.ShapeTracking != 0) {
        e_.RubberEndX = x;
        e_.RubberEndY = y;
        DrawShape(x, y, e_.ClickX, e_.ClickY, PenMode::NotXor, sides);
        e_.ShapeTracking = 0;
    }
    // A full polyline ignores further vertex clicks.
    const bool full = polyline && c_.ContourVertexCount >= kMaxVertices;
    if (button == ui::MouseButton::Left && !full) {
        e_.ClickX = x;
        e_.ClickY = y;
        if (e_.ShapeTracking == 0) {
            e_.AnchorX = x;
            e_.AnchorY = y;
        }
        switch (c_.ShapeTool) {
        case kShapeCircle: {
            const int r = radiusTo(x, y);
            shapes_.circling(r, r);
            break;
        }
        case kShapeEllipse:
            shapes_.circling(x - kViewCentre, y - kViewCentre);
            break;
        case kShapePolygon: {
            const int r = radiusTo(x, y);
            c_.RadiusXPx = c_.RadiusYPx = Round(r * g_.ViewScale / 2);
            shapes_.retrace();
            break;
        }
        case kShapeRectangle:
            c_.RadiusXPx = Round((x - kViewCentre) * g_.ViewScale);
            c_.RadiusYPx = Round((y - kViewCentre) * g_.ViewScale);
            shapes_.retrace();
            break;
        case kShapePolyline:
            addPolylineVertex(x, y);
            break;
        default:
            break;
        }
        e_.ShapeTracking = polyline ? 1 : 0;
    }
    if (polyline && button == ui::MouseButton::Right) {
        c_.ContourGap[0] = 0;
        shapes_.retrace();
    }
    c_.ContourKind = c_.ShapeTool;
}

} // namespace orvello
