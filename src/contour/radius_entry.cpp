#include "contour/radius_entry.h"

#include "platform/controls/field_numbers.h"
#include "platform/numbers.h"

#include <cmath>

namespace orvello {

void RadiusEntry::apply(ui::Edit& own, ui::Edit& other, bool ownIsX, int sides) const {
    view.canvas().penMode = PenMode::Copy;
    if (editor.shapeTracking != 0) return;
    const double half = geometry.sealMm / 2.0;
    auto withinSeal = [half](double mm) {
        return std::abs(mm) > half ? std::copysign(half, mm) : mm;
    };
    const double ownMm = withinSeal(fieldNumber(own));
    // The other field was limited when it was left, but it may hold a value
    // typed since: the figure takes it within the seal too, so any typed value
    // draws in bounded time and no view coordinate overflows. Its text stays.
    const double otherMm = withinSeal(fieldNumber(other));
    // Only a figure that can be drawn replaces the one shown.
    shapes.clearContourView();
    // The field shows one decimal; the figure uses the value itself.
    own.setText(formatDecimal(roundTenth(ownMm)));

    // Millimetres to view pixels as value * 132 / sealMm, in that order:
    // 27.5 mm at 60 mm must give exactly 60.5.
    auto toView = [&](double mm) { return mm * 132 / geometry.sealMm; };
    const double x = toView(ownIsX ? ownMm : otherMm);
    const double y = toView(ownIsX ? otherMm : ownMm);
    switch (contour.shapeTool) {
    case ShapeCode::NoShape:
    case ShapeCode::Circle:
    case ShapeCode::Polygon: {
        const double r = toView(ownMm);
        other.setText(own.text());
        if (contour.shapeTool == ShapeCode::Polygon) {
            shapes.buildRegularPolygon(sides, r, r);
            shapes.retraceVertexContour();
        } else {
            shapes.traceEllipticContour(r, r);
        }
        break;
    }
    case ShapeCode::Ellipse:
        shapes.traceEllipticContour(x, y);
        break;
    case ShapeCode::Rectangle:
        view.canvas().rectangle(kViewCentre + roundHalfEven(x), kViewCentre + roundHalfEven(y),
                                2 * kViewCentre - roundHalfEven(x + kViewCentre),
                                2 * kViewCentre - roundHalfEven(y + kViewCentre));
        shapes.buildRectangle(x, y);
        shapes.retraceVertexContour();
        break;
    default:
        break;
    }
}

void RadiusEntry::step(ui::Edit& own, ui::Edit& other, bool ownIsX, int sides, double delta) const {
    if (editor.shapeTracking != 0) return;
    own.setText(formatDecimal(fieldNumber(own) + delta));
    apply(own, other, ownIsX, sides);
}

} // namespace orvello
