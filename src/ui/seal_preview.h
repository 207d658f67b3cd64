#pragma once

#include "platform/bitmap.h"
#include "ui/preview_zoom.h"
#include "ui/widget_sync.h"

#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdint>

namespace orvello {
class MainWindow;
}

namespace orvello::qt {

// The seal as large as the window allows. The zoom button switches between
// the whole seal fitted and 100 %; the wheel zooms around the cursor and a
// drag moves the seal. The two scroll bars hold the seal pixel at the
// preview's top-left, so moving one moves the seal and the other way round.
// Above 100 % the seal is drawn again at up to four times its size once the
// view has been still for a moment, so letters stay crisp when zoomed.
class SealPreview : public QWidget {
    Q_OBJECT
public:
    SealPreview(MainWindow& form, EventBoundary& boundary, QWidget* parent);

    // In screen pixels: on a screen at 200 % one point of the window is two.
    [[nodiscard]] const PreviewZoom& zoom() const { return zoom_; }
    // Takes up what the form changed (the zoom button, the scroll bars, the
    // seal's size) and draws the seal again.
    void followForm();
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void markOverflow(QPainter& p) const;
    void showScale(QPainter& p, double scale);
    // The seal drawn again for the zoom now shown.
    void makeCrisp();
    // The scroll bars follow the seal after a wheel turn or a drag.
    void moveScrollBars();
    // `steps` zoom steps in (positive) or out around the view point `at`.
    void zoomBy(QPointF at, double steps);
    [[nodiscard]] bool zoomOnInForm() const;
    [[nodiscard]] QSizeF screenSize() const;
    [[nodiscard]] QPointF onScreen(QPointF point) const;

    MainWindow& form_;
    EventBoundary& boundary_;
    PreviewZoom zoom_;
    bool shownZoomOn_ = false;
    QPoint barsShown_;
    QPointF dragFrom_;
    bool dragging_ = false;
    QTimer crispTimer_;
    Bitmap crisp_;        // the seal drawn again crispFactor_ times as large
    Bitmap crispOf_;      // the window's seal it was drawn for
    int crispFactor_ = 0; // empty crisp_: that seal could not be drawn larger
};

} // namespace orvello::qt
