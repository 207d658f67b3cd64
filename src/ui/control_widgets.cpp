/*
 * Draws the controls' models as Qt widgets and passes the user's actions back to them. The image
 * and panel widgets never call their model's mouse or key handlers directly: they wrap the call in
 * a closure and give it to the runner received at construction, which decides how it is carried
 * out. The widgets hold references to their models, so a model must outlive its widget.
 */
#include "ui/control_widgets.h"

#include "platform/qt/services/qt_convert.h"
#include "ui/arrow_keys.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <utility>

namespace orvello::qt {

// Buttons other than the right and middle ones, extra side buttons included, count as the left.
ui::MouseButton toMouseButton(Qt::MouseButton b) {
    switch (b) {
    case Qt::RightButton:
        return ui::MouseButton::Right;
    case Qt::MiddleButton:
        return ui::MouseButton::Middle;
    default:
        return ui::MouseButton::Left;
    }
}

// Undo and redo belong to the window, which takes back a typed text with
// everything else, not to the field's own little history.
bool FieldEdit::event(QEvent* e) {
    // Qt sends ShortcutOverride to the focused widget before it looks for a shortcut, and a line
    // edit would claim the undo keys there. Ignoring the event without calling the base class
    // leaves them to the window's shortcuts. Ctrl+Shift+Z and Ctrl+Y are named outright because
    // the standard Redo keys differ between platforms.
    if (e->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(e);
        const QKeyCombination combo = key->keyCombination();
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
            combo == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z) ||
            combo == QKeyCombination(Qt::ControlModifier, Qt::Key_Y)) {
            e->ignore();
            return true;
        }
    }
    return QLineEdit::event(e);
}

void FieldEdit::focusOutEvent(QFocusEvent* e) {
    // The line edit finishes its own work first, so onExit runs on a field that has already
    // handled the loss of focus.
    QLineEdit::focusOutEvent(e);
    const bool toOtherWindow =
        e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
    if (!toOtherWindow && onExit) onExit();
}

void FieldEdit::keyPressEvent(QKeyEvent* e) {
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // Return and the keypad's Enter both arrive as '\r'. The line edit does not see the key then,
    // so it emits no returnPressed; with no onKey set it handles Enter as usual.
    if (enter && onKey) {
        onKey('\r');
        return;
    }
    QLineEdit::keyPressEvent(e);
}

ArrowPair::ArrowPair(QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    // A held arrow keeps stepping. Taking no focus, a click on one leaves the focus in the field
    // being edited, whose onExit would otherwise run.
    for (QToolButton* b : {up_, down_}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
}

void ArrowPair::resizeEvent(QResizeEvent* /*e*/) {
    // The lower button takes the odd pixel: a height of 21 gives 10 and 11, with no gap.
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

ImageWidget::ImageWidget(ui::Image& image, QWidget* parent,
                         std::function<void(std::function<void()>)> run)
    : QWidget(parent), image_(image), run_(std::move(run)) {
    // Qt sends moves with no button held only to a tracking widget. This is decided once, so
    // onMouseMove must be set before the widget is made.
    setMouseTracking(static_cast<bool>(image.onMouseMove));
}

void ImageWidget::paintEvent(QPaintEvent* /*e*/) {
    QPainter p(this);
    // Finer on the screen itself, or when rendered into a finer picture.
    const bool finer = p.device()->devicePixelRatioF() > 1 || p.deviceTransform().m11() > 1;
    // Without a finer drawing set, the picture's own pixels are used on any screen.
    if (finer_ && finer) {
        finer_(p);
        return;
    }
    p.fillRect(rect(), Qt::white);
    // Read only: taking the picture to change it counts as a change of the
    // design, and painting must not make one.
    p.drawImage(0, 0, toQImage(std::as_const(image_).picture()));
}

void ImageWidget::mouseMoveEvent(QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    // The position is captured by value, so the closure does not depend on the event still
    // existing.
    run_([this, at] { image_.mouseMove(at.x(), at.y()); });
}

void ImageWidget::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    const ui::MouseButton button = toMouseButton(e->button());
    run_([this, at, button] { image_.mouseUp(button, at.x(), at.y()); });
}

PanelWidget::PanelWidget(ui::Panel& panel, QWidget* parent,
                         std::function<void(std::function<void()>)> run)
    : QFrame(parent), panel_(panel), run_(std::move(run)) {
    // The edge is drawn in paintEvent instead of by the frame. Strong focus lets both Tab and a
    // click bring the panel the arrow keys.
    setFrameStyle(QFrame::NoFrame);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

void PanelWidget::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    QPainter p(this);
    // The whole sheet's edge, and a caption that reads clearly.
    p.setPen(QColor(0x50, 0x50, 0x50));
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, hence the -1;
    // the focus ring lies one pixel further in.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (hasFocus()) {
        // Taken from the keyboard: the arrows move the seal on the sheet.
        p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
    p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, toQ(panel_.caption()));
    if (panel_.note().empty()) return;
    // The note in a smaller font, as small as it must be to fit across.
    const QString note = toQ(panel_.note());
    const QRect foot = rect().adjusted(2, 2, -2, -2);
    const int side = panel_.noteOnTop() ? Qt::AlignTop : Qt::AlignBottom;
    QFont small = font();
    small.setPointSizeF(font().pointSizeF() * 0.85);
    // Goes down by half a point until the note fits or the size is 5 or less. From a font of 8.25
    // the note starts at about 7.01 and can end at about 4.51.
    while (small.pointSizeF() > 5 &&
           QFontMetrics(small).boundingRect(foot, Qt::AlignHCenter | side, note).width() >
               foot.width())
        small.setPointSizeF(small.pointSizeF() - 0.5);
    p.setFont(small);
    p.drawText(foot, Qt::AlignHCenter | side, note);
}

void PanelWidget::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    const ui::MouseButton button = toMouseButton(e->button());
    run_([this, at, button] { panel_.mouseUp(button, at.x(), at.y()); });
}

// Keys other than the arrows go on to the base class. Shift makes the step ten: Shift+Left gives
// dx = -10, dy = 0.
void PanelWidget::keyPressEvent(QKeyEvent* e) {
    const std::optional<QPoint> way = arrowDirection(e->key());
    if (!way) {
        QFrame::keyPressEvent(e);
        return;
    }
    const int step = e->modifiers().testFlag(Qt::ShiftModifier) ? 10 : 1;
    const int dx = way->x() * step;
    const int dy = way->y() * step;
    run_([this, dx, dy] { panel_.arrowKey(dx, dy); });
}

void ShapeWidget::paintEvent(QPaintEvent* /*e*/) {
    QPainter p(this);
    if (shape_.rounded()) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(toQColor(shape_.penColour()));
        p.setBrush(toQColor(shape_.brushColour()));
        // The half-pixel inset puts the one-pixel border on whole pixels, where smoothing does not
        // blur it.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    } else {
        // A plain bar is filled with the pen's colour; the brush colour counts only for the
        // rounded form.
        p.fillRect(rect(), toQColor(shape_.penColour()));
    }
}

} // namespace orvello::qt
