/*
 * Keeps the preview's scale and offset in step with the view and seal sizes. Outside the fitted
 * state, setView, moveTo, zoomAt and pan end in keepInView, which stores the offset as offset()
 * limits it; while fitted, scale and offset are worked out afresh on each call.
 */
#include "ui/preview_zoom.h"

#include <algorithm>
#include <cmath>

namespace orvello::qt {

namespace {

// The seal coordinate at the view's near edge along one axis: centred when
// the seal is narrower than the view, otherwise inside the seal.
double placedOffset(double offset, double viewLength, double scale, int sealPx) {
    const double shown = viewLength / scale;
    // A view of 400 at scale 2 shows 200 seal pixels: a seal of 100 gets -50, half the spare on
    // each side, and one of 300 is held between 0 and 100.
    if (shown >= sealPx) return -(shown - sealPx) / 2;
    return std::clamp(offset, 0.0, sealPx - shown);
}

} // namespace

double PreviewZoom::fitScale() const {
    return std::min(view_.width(), view_.height()) / sealPx_;
}

QPointF PreviewZoom::offset() const {
    const double s = scale();
    const QPointF wanted = fitted_ ? QPointF() : offset_;
    return {placedOffset(wanted.x(), view_.width(), s, sealPx_),
            placedOffset(wanted.y(), view_.height(), s, sealPx_)};
}

void PreviewZoom::setView(QSizeF view, int sealPx) {
    // Sizes of at least 1 keep the scale above zero, since other methods divide by it.
    view_ = QSizeF(std::max(1.0, view.width()), std::max(1.0, view.height()));
    sealPx_ = std::max(1, sealPx);
    keepInView();
}

void PreviewZoom::actualSize(QPointF origin) {
    fitted_ = false;
    scale_ = 1;
    moveTo(origin);
}

void PreviewZoom::moveTo(QPointF origin) {
    offset_ = origin;
    keepInView();
}

QPointF PreviewZoom::sealPoint(QPointF viewPoint) const {
    return offset() + viewPoint / scale();
}

void PreviewZoom::zoomAt(QPointF cursor, double steps) {
    // Taken before the scale changes, so the same seal point can be put back under the cursor.
    const QPointF under = sealPoint(cursor);
    const double wanted = scale() * std::pow(kStep, steps);
    if (wanted <= fitScale()) {
        fitted_ = true;
        return;
    }
    fitted_ = false;
    scale_ = std::min(wanted, kMostScale);
    offset_ = under - cursor / scale_;
    keepInView();
}

void PreviewZoom::pan(QPointF delta) {
    if (fitted_) return;
    offset_ = offset() - delta / scale_;
    keepInView();
}

void PreviewZoom::keepInView() {
    if (fitted_) return;
    offset_ = offset();
}

} // namespace orvello::qt
