#pragma once

#include "ui/preview_zoom.h"
#include "ui/widget_sync.h"

#include <QPainter>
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
// Pixels are drawn square from 100 % up, so the ink can be checked dot by dot.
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
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void showScale(QPainter& p, double scale);
    // The scroll bars follow the seal after a wheel turn or a drag.
    void moveScrollBars();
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
};

} // namespace orvello::qt
