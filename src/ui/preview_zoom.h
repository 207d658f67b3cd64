#pragma once

#include <QPointF>
#include <QSizeF>

namespace orvello::qt {

// Where the seal preview looks: the whole seal fitted to the view, or a
// scale (view pixels per seal pixel; 1 is 100 %) and the seal point at the
// view's top-left corner. Zooming in and out keeps the seal point under the
// cursor where it is; a seal smaller than the view sits in its middle.
class PreviewZoom {
public:
    static constexpr double kStep = 1.25;
    static constexpr double kMostScale = 32;

    [[nodiscard]] bool fitted() const { return fitted_; }
    [[nodiscard]] double scale() const { return fitted_ ? fitScale() : scale_; }
    // The seal point at the view's top-left corner.
    [[nodiscard]] QPointF offset() const;
    [[nodiscard]] double fitScale() const;

    void setView(QSizeF view, int sealPx);
    void fit() { fitted_ = true; }
    // One seal pixel per view pixel, the seal's top-left at `origin`.
    void actualSize(QPointF origin);
    // The seal's top-left at `origin`, at the scale as it is.
    void moveTo(QPointF origin);
    // `steps` wheel notches in (positive) or out around the view point
    // `cursor`; zooming out below the fitted scale fits the seal again.
    void zoomAt(QPointF cursor, double steps);
    // The seal follows the mouse by `delta` view pixels.
    void pan(QPointF delta);
    // The seal point shown at a view point.
    [[nodiscard]] QPointF sealPoint(QPointF viewPoint) const;

private:
    void keepInView();

    QSizeF view_{1, 1};
    int sealPx_ = 1;
    bool fitted_ = true;
    double scale_ = 1;
    QPointF offset_;
};

} // namespace orvello::qt
