#include "contour/radius_entry.h"

#include "platform/numbers.h"

#include <cmath>

namespace orvello {

void RadiusEntry::apply(ui::Edit& own, ui::Edit& other, bool ownIsX, int sides) const {
    view.canvas().penMode = PenMode::Copy;
    if (editor.ShapeTracking != 0) return;
    shapes.clearing();
    double ownMm = num(own.text());
    const double half = geometry.SealMm / 2.0;
    if (std::abs(ownMm) > half) ownMm = std::copysign(half, ownMm);
    const double otherMm = num(other.text());
    // The field shows one decimal; the figure uses the value itself.
    own.setText(numtext(roundTenth(ownMm)));

    const double toView = 132.0 / geometry.SealMm;
    const double x = (ownIsX ? ownMm : otherMm) * toView;
    const double y = (ownIsX ? otherMm : ownMm) * toView;
    switch (contour.ShapeTool) {
    case kShapeNone:
    case kShapeCircle:
    case kShapePolygon: {
        const double r = ownMm * toView;
        other.setText(own.text());
        if (contour.ShapeTool == kShapePolygon) {
            shapes.mrect(sides, r, r);
            shapes.retrace();
        } else {
            shapes.circling(r, r);
        }
        break;
    }
    case kShapeEllipse:
        shapes.circling(x, y);
        break;
    case kShapeRectangle:
        view.canvas().rectangle(kViewCentre + Round(x), kViewCentre + Round(y),
                                2 * kViewCentre - Round(x + kViewCentre),
                                2 * kViewCentre - Round(y + kViewCentre));
        shapes.setrect(x, y);
        shapes.retrace();
        break;
    default:
        break;
    }
}

void RadiusEntry::step(ui::Edit& own, ui::Edit& other, bool ownIsX, int sides, double delta) const {
    if (editor.ShapeTracking != 0) return;
    own.setText(numtext(num(own.text()) + delta));
    apply(own, other, ownIsX, sides);
}

} // namespace orvello
