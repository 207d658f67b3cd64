#pragma once

#include "platform/controls/surface_controls.h"

#include <QFrame>
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>
#include <functional>

namespace orvello::qt {

// A line edit that reports leaving the field to another control of the
// window (not focus lost to a message box or another window) and Enter.
class FieldEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
    std::function<void()> onExit;
    std::function<void(char)> onKey;

protected:
    bool event(QEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

// A button that is never smaller than its floor, however short its text,
// and grows past it for a longer one (a caption in another language).
class FlooredToolButton : public QToolButton {
public:
    using QToolButton::QToolButton;
    void setFloor(QSize floor) {
        floor_ = floor;
        updateGeometry();
    }
    [[nodiscard]] QSize sizeHint() const override {
        return QToolButton::sizeHint().expandedTo(floor_);
    }
    [[nodiscard]] QSize minimumSizeHint() const override {
        return QToolButton::minimumSizeHint().expandedTo(floor_);
    }

private:
    QSize floor_;
};

// Two stacked arrow buttons: an up-down stepper or a spin button.
class ArrowPair : public QWidget {
    Q_OBJECT
public:
    explicit ArrowPair(QWidget* parent);
    QToolButton* up() const { return up_; }
    QToolButton* down() const { return down_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QToolButton* up_;
    QToolButton* down_;
};

// Shows a control's picture 1:1 and forwards the mouse in its pixels.
class ImageWidget : public QWidget {
    Q_OBJECT
public:
    ImageWidget(ui::Image& image, QWidget* parent, std::function<void(std::function<void()>)> run);
    // The picture drawn afresh for a screen finer than its pixels, so it is
    // sharp at 200 % rather than its pixels enlarged.
    void setFinerDrawing(std::function<void(QPainter&)> draw) { finer_ = std::move(draw); }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    ui::Image& image_;
    std::function<void(std::function<void()>)> run_;
    std::function<void(QPainter&)> finer_;
};

// A sunken panel with a centred caption.
class PanelWidget : public QFrame {
    Q_OBJECT
public:
    PanelWidget(ui::Panel& panel, QWidget* parent, std::function<void(std::function<void()>)> run);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    ui::Panel& panel_;
    std::function<void(std::function<void()>)> run_;
};

// A bar or a rounded swatch.
class ShapeWidget : public QWidget {
    Q_OBJECT
public:
    ShapeWidget(const ui::Shape& shape, QWidget* parent) : QWidget(parent), shape_(shape) {}

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    const ui::Shape& shape_;
};

ui::MouseButton toMouseButton(Qt::MouseButton b);

} // namespace orvello::qt
