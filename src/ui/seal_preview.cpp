#include "ui/seal_preview.h"

#include "app/die_export.h"
#include "app/main_window.h"
#include "render/preview.h"
#include "ui/arrow_keys.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QRegion>
#include <QWheelEvent>
#include <algorithm>
#include <bit>
#include <cmath>

namespace orvello::qt {

// A bitmap's pixel is 0x00BBGGRR, so in memory R, G, B, unused: the byte
// order of QImage::Format_RGBX8888 on a little-endian machine.
static_assert(std::endian::native == std::endian::little);

namespace {

// How much larger the seal is drawn again for a zoom: the next whole
// number, at most four (a 3072-pixel seal; beyond that the pixels grow).
int crispFactorFor(double scale) {
    return scale <= 1 ? 0 : std::min(4, static_cast<int>(std::ceil(scale - 1e-9)));
}

QImage shown(const Bitmap& seal, int side) {
    return {reinterpret_cast<const uchar*>(seal.row(0).data()), side, side,
            static_cast<qsizetype>(seal.width()) * 4, QImage::Format_RGBX8888};
}

} // namespace

SealPreview::SealPreview(MainWindow& form, EventBoundary& boundary, QWidget* parent)
    : QWidget(parent), form_(form), boundary_(boundary) {
    setMinimumSize(kPreviewSide, kPreviewSide);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // Drawing the seal again takes a while: not on every wheel notch.
    crispTimer_.setSingleShot(true);
    crispTimer_.setInterval(150);
    connect(&crispTimer_, &QTimer::timeout, this, &SealPreview::makeCrisp);
}

void SealPreview::makeCrisp() {
    const int factor = crispFactorFor(zoom_.scale());
    if (factor < 2) return;
    crispOf_ = form_.sealBitmap;
    crispFactor_ = factor;
    try {
        crisp_ = sealMagnified(form_, factor);
    } catch (const std::exception&) {
        crisp_ = Bitmap(); // the enlarged seal is shown instead
    }
    update();
}

QSize SealPreview::sizeHint() const {
    return {form_.sealBitmap.width(), form_.sealBitmap.height()};
}

bool SealPreview::zoomOnInForm() const {
    return form_.createPage.zoomOn != 0;
}

QSizeF SealPreview::screenSize() const {
    return QSizeF(size()) * devicePixelRatioF();
}

QPointF SealPreview::onScreen(QPointF point) const {
    return point * devicePixelRatioF();
}

void SealPreview::followForm() {
    zoom_.setView(screenSize(), form_.design.geometry.sealPx);
    const CreatePage& page = form_.createPage;
    const QPoint bars(page.previewXScrollBar.position(), page.previewYScrollBar.position());
    if (zoomOnInForm() != shownZoomOn_) {
        shownZoomOn_ = zoomOnInForm();
        if (shownZoomOn_)
            zoom_.actualSize(bars);
        else
            zoom_.fit();
        barsShown_ = bars;
    } else if (bars != barsShown_) {
        barsShown_ = bars;
        if (!zoom_.fitted()) zoom_.moveTo(bars);
    }
    update();
}

void SealPreview::paintEvent(QPaintEvent* /*e*/) {
    QPainter p(this);
    p.fillRect(rect(), palette().mid());
    const Bitmap& seal = form_.sealBitmap;
    const int side =
        std::min({static_cast<int>(form_.design.geometry.sealPx), seal.width(), seal.height()});
    if (side <= 0) return;
    const double scale = zoom_.scale();
    const int factor = crispFactorFor(scale);
    const bool drawnFor = factor > 1 && crispFactor_ == factor && crispOf_ == seal;
    const bool crisp = drawnFor && crisp_.width() == side * factor;
    if (factor > 1 && !drawnFor) crispTimer_.start();
    if (factor == 0 && !crisp_.empty()) crisp_ = crispOf_ = Bitmap();
    p.save();
    // In screen pixels, so that 100 % is one seal pixel on one screen pixel
    // on a screen at any scale.
    p.scale(1 / devicePixelRatioF(), 1 / devicePixelRatioF());
    const QRectF onScreen(-zoom_.offset() * scale, QSizeF(side, side) * scale);
    p.setPen(palette().dark().color());
    p.drawRect(onScreen.adjusted(-1, -1, 0, 0));
    p.setRenderHint(QPainter::SmoothPixmapTransform, scale < 1);
    p.scale(scale, scale);
    p.translate(-zoom_.offset());
    if (crisp) {
        p.scale(1.0 / factor, 1.0 / factor);
        p.drawImage(QPointF(0, 0), shown(crisp_, side * factor));
    } else {
        p.drawImage(QPointF(0, 0), shown(seal, side));
    }
    markOverflow(p);
    p.restore();
    showScale(p, scale);
    if (hasFocus()) {
        // Taken from the keyboard: + and - zoom, the arrows move the seal.
        p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

// The letters of a ring too long for its room at the smallest size allowed
// are marked in red, in seal pixels; only here, never in what is saved.
void SealPreview::markOverflow(QPainter& p) const {
    QRegion marked;
    for (const Rect& r : form_.lastRender.overflowing)
        marked += QRect(r.left, r.top, static_cast<int>(r.width()), static_cast<int>(r.height()));
    if (marked.isEmpty()) return;
    // One region, so that overlapping letters are not marked twice over.
    p.setClipRegion(marked);
    p.fillRect(marked.boundingRect(), QColor(230, 0, 0, 90));
    p.setClipping(false);
}

// The scale in a corner, on a patch of its own so it reads on any ink.
void SealPreview::showScale(QPainter& p, double scale) {
    const QString text = QStringLiteral("%1 %").arg(std::lround(scale * 100));
    const QRect box = p.fontMetrics().boundingRect(text).adjusted(-3, -1, 3, 1);
    const QRect corner(QPoint(4, height() - box.height() - 4), box.size());
    p.fillRect(corner, palette().window());
    p.setPen(palette().windowText().color());
    p.drawText(corner, Qt::AlignCenter, text);
}

void SealPreview::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    zoom_.setView(screenSize(), form_.design.geometry.sealPx);
}

void SealPreview::moveScrollBars() {
    const QPointF at = zoom_.offset();
    CreatePage& page = form_.createPage;
    const auto onBar = [](const ui::ScrollBar& bar, double v) {
        return std::clamp(static_cast<int>(std::lround(v)), bar.minValue(), bar.maxValue());
    };
    barsShown_ = {onBar(page.previewXScrollBar, at.x()), onBar(page.previewYScrollBar, at.y())};
    boundary_.run([&page, bars = barsShown_] {
        page.previewXScrollBar.setPosition(bars.x());
        page.previewYScrollBar.setPosition(bars.y());
    });
}

void SealPreview::zoomBy(QPointF at, double steps) {
    followForm();
    zoom_.zoomAt(at, steps);
    // The zoom button says whether the seal is fitted or looked at closely.
    if (zoom_.fitted() == zoomOnInForm()) {
        shownZoomOn_ = !zoom_.fitted();
        boundary_.run([this] { form_.createPage.zoomButton.click(); });
    }
    if (!zoom_.fitted()) moveScrollBars();
    update();
}

void SealPreview::wheelEvent(QWheelEvent* e) {
    zoomBy(onScreen(e->position()), e->angleDelta().y() / 120.0);
    e->accept();
}

// From the keyboard: + and - zoom about the middle, the arrows move a
// zoomed seal a tenth of the view.
void SealPreview::keyPressEvent(QKeyEvent* e) {
    const QPointF middle = onScreen(QPointF(width() / 2.0, height() / 2.0));
    if (e->key() == Qt::Key_Plus || e->key() == Qt::Key_Equal || e->key() == Qt::Key_Minus) {
        zoomBy(middle, e->key() == Qt::Key_Minus ? -1 : 1);
        return;
    }
    const std::optional<QPoint> way = arrowDirection(e->key());
    if (!way) {
        QWidget::keyPressEvent(e);
        return;
    }
    if (zoom_.fitted()) return;
    // The seal moves the other way, a tenth of the view a press.
    const QSizeF tenth = QSizeF(screenSize()) / 10;
    zoom_.pan(QPointF(-way->x() * tenth.width(), -way->y() * tenth.height()));
    moveScrollBars();
    update();
}

void SealPreview::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || zoom_.fitted()) return;
    dragging_ = true;
    dragFrom_ = onScreen(e->position());
    setCursor(Qt::ClosedHandCursor);
}

void SealPreview::mouseMoveEvent(QMouseEvent* e) {
    if (!dragging_) return;
    zoom_.pan(onScreen(e->position()) - dragFrom_);
    dragFrom_ = onScreen(e->position());
    moveScrollBars();
    update();
}

void SealPreview::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    dragging_ = false;
    unsetCursor();
}

} // namespace orvello::qt
