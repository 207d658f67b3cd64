#include "contour/radius_entry.h"

#include "platform/controls/field_numbers.h"
#include "platform/numbers.h"

#include <cmath>

namespace orvello {

void RadiusEntry::apply(ui::Edit& own, ui::Edit& other, bool ownIsX, int sides) const {
    view.canvas().penMode = PenMode::Copy;
    if (editor.ShapeTracking != 0) return;
    const double half = geometry.SealMm / 2.0;
    auto withinSeal = [half](double mm) {
        return std::abs(mm) > half ? std::copysign(half, mm) : mm;
    };
    const double ownMm = withinSeal(fieldNumber(own));
    // The other field was limited when it was left, but it may hold a value
    // typed since: the figure takes it within the seal too, so any typed value
    // draws in bounded time and no view coordinate overflows. Its text stays.
    const double otherMm = withinSeal(fieldNumber(other));
    // Only a figure that can be drawn replaces the one shown.
    shapes.clearing();
    // The field shows one decimal; the figure uses the value itself.
    own.setText(numtext(roundTenth(ownMm)));

    // Millimetres to view pixels as value * 132 / SealMm, in that order:
    // 27.5 mm at 60 mm must give exactly 60.5.
    auto toView = [&](double mm) { return mm * 132 / geometry.SealMm; };
    const double x = toView(ownIsX ? ownMm : otherMm);
    const double y = toView(ownIsX ? otherMm : ownMm);
    switch (contour.ShapeTool) {
    case kShapeNone:
    case kShapeCircle:
    case kShapePolygon: {
        const double r = toView(ownMm);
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
    own.setText(numtext(fieldNumber(own) + delta));
    apply(own, other, ownIsX, sides);
}

} // namespace orvello
