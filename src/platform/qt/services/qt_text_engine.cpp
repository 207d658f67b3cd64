/*
 * Measures text, draws it turned into a mask of ink bytes, and turns it into vector outlines, in
 * the face that setFont chose last. A face keeps a Qt font with its metrics and two caches keyed
 * by the text as given, so measure and upright work out each text once while the face is kept.
 * Both fall back to a default font when none was set, and the two turning methods go through them
 * before they touch face_. Turned text pivots on the top left corner of its cell, which is the
 * point 0, 0 in both methods.
 */
#include "platform/qt/services/qt_text_engine.h"

#include "platform/qt/services/qt_convert.h"
#include "platform/symbol_glyphs.h"
#include "platform/user_error.h"

#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvello::qt {

namespace {

// Points to pixels at 96 dots per inch, halves rounded up.
int emPixels(int points) {
    // Half the divisor is added before dividing: 10 points give (960 + 36) / 72 = 13. Sizes of
    // zero or less end as 1, since Qt takes only pixel sizes above zero.
    return std::max(1, (points * 96 + 36) / 72);
}

QFont qFont(const FontSpec& asked) {
    QStringList families;
    // An empty text is enough here, as only the families are used, in the order Qt is to try them.
    for (const std::string& family : drawnText(asked.face, {}).families)
        families << toQ(family);
    QFont f;
    f.setFamilies(families);
    f.setPixelSize(emPixels(asked.points));
    f.setBold(asked.bold);
    f.setItalic(asked.italic);
    f.setUnderline(asked.underline);
    f.setStrikeOut(asked.strikeout);
    if (asked.stretch != 100) f.setStretch(asked.stretch);
    // A seal is two colours: every pixel is ink or not.
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

} // namespace

// Members are built in the order they are declared, so font is ready when metrics is made from it.
QtTextEngine::Face::Face(const FontSpec& wanted)
    : asked(wanted), font(qFont(wanted)), metrics(font) {}

void QtTextEngine::setFont(const FontSpec& font) {
    if (face_ != nullptr && face_->asked == font) return;
    const auto known =
        std::ranges::find(faces_, font, [](const auto& f) -> const FontSpec& { return f->asked; });
    if (known != faces_.end()) {
        face_ = known->get();
        return;
    }
    // A full cache is dropped whole, with the face face_ points to and any outline that upright
    // handed out. The next line therefore has to set face_ anew.
    if (faces_.size() == kMostFaces) faces_.clear();
    face_ = faces_.emplace_back(std::make_unique<Face>(font)).get();
}

// Needs face_ to be set already. Its callers see to that through measure or upright.
QString QtTextEngine::unicode(std::string_view text) const {
    const std::u32string chars = drawnText(face_->asked.face, text, face_->asked.unicode).text;
    return QString::fromUcs4(chars.data(), static_cast<qsizetype>(chars.size()));
}

TextExtent QtTextEngine::measure(std::string_view text) {
    if (face_ == nullptr) setFont({});
    const auto cached = face_->extents.find(std::string(text));
    if (cached != face_->extents.end()) return cached->second;
    const QFontMetrics& metrics = face_->metrics;
    // An empty text has no width but keeps the face's height and ascent.
    const TextExtent extent{text.empty() ? 0 : metrics.horizontalAdvance(unicode(text)),
                            metrics.height(), metrics.ascent()};
    face_->extents.emplace(std::string(text), extent);
    return extent;
}

void QtTextEngine::drawTurned(std::string_view text, int tenths, TurnedText& out) {
    const TextExtent cell = measure(text);
    const double a = tenths * std::numbers::pi / 1800;
    // Counter-clockwise on screen with y down: (x, y) -> (x cos + y sin, y cos - x sin).
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    // The fourth corner, 0, 0, is where the minima and maxima start. A quarter turn of a 40 by 10
    // cell puts the others near (0, -40), (10, 0) and (10, -40), so the box spans 0 to 10 across
    // and -40 to 0 down.
    for (const auto& [x, y] : {std::pair{cell.width, 0}, std::pair{0, cell.height},
                               std::pair{cell.width, cell.height}}) {
        const double tx = x * std::cos(a) + y * std::sin(a);
        const double ty = y * std::cos(a) - x * std::sin(a);
        minX = std::min(minX, tx), maxX = std::max(maxX, tx);
        minY = std::min(minY, ty), maxY = std::max(maxY, ty);
    }
    // One pixel of margin all round for glyph parts outside the cell.
    const int left = static_cast<int>(std::floor(minX)) - 1;
    const int top = static_cast<int>(std::floor(minY)) - 1;
    const int right = static_cast<int>(std::ceil(maxX)) + 2; // exclusive
    const int bottom = static_cast<int>(std::ceil(maxY)) + 2;
    // The part asked for, in the same coordinates (the cell's corner at 0, 0).
    const int partLeft = std::clamp(out.wanted.left, left, right);
    const int partTop = std::clamp(out.wanted.top, top, bottom);
    // Starting from partLeft keeps the width from going negative: a wanted part wholly beside the
    // box comes out 0 wide.
    const int partRight = std::clamp(out.wanted.right, partLeft, right);
    const int partBottom = std::clamp(out.wanted.bottom, partTop, bottom);
    const int width = partRight - partLeft;
    const int height = partBottom - partTop;
    out.corner = {-partLeft, -partTop};
    out.mask.width = width;
    out.mask.height = height;
    // Cleared before the early return, so an empty text still yields a blank mask of the stated
    // size.
    out.mask.ink.assign(static_cast<std::size_t>(width) * height, 0);
    if (text.empty() || width == 0 || height == 0) return;

    // Each side only grows, so the canvas may be larger than this mask and hold old lettering
    // outside it. That is why just width by height pixels are cleared, clipped to and read back.
    if (canvas_.width() < width || canvas_.height() < height)
        canvas_ = QImage(std::max(width, canvas_.width()), std::max(height, canvas_.height()),
                         QImage::Format_RGB32);
    // The toolkit gives a null image when memory runs out.
    if (canvas_.isNull())
        throw UserError("There is not enough memory to draw the lettering.",
                        "Не хватает памяти, чтобы нарисовать надпись.");
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&canvas_);
        painter.fillRect(0, 0, width, height, Qt::white);
        painter.setClipRect(0, 0, width, height);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(face_->font);
        painter.setPen(Qt::black);
        // Qt applies the later call to the coordinates first: the text turns about its cell corner
        // and is then moved to its place in the mask.
        painter.translate(out.corner.x, out.corner.y);
        painter.rotate(-tenths / 10.0); // Qt turns clockwise
        // drawText takes the baseline, so the ascent puts the cell's top at 0.
        painter.drawText(0, cell.ascent, unicode(text));
    }
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(canvas_.constScanLine(y));
        std::uint8_t* ink = out.mask.ink.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x)
            ink[x] = qGray(row[x]) < 128 ? 1 : 0;
    }
}

const QPainterPath& QtTextEngine::upright(std::string_view text) {
    if (face_ == nullptr) setFont({});
    // The map does not move its values as it grows, so the returned reference holds until setFont
    // drops the face.
    const auto [at, added] = face_->outlines.try_emplace(std::string(text));
    if (added) at->second.addText(0, measure(text).ascent, face_->font, unicode(text));
    return at->second;
}

void QtTextEngine::outlineTurned(std::string_view text, int tenths, PointF corner,
                                 VectorPath& out) {
    if (text.empty()) return;
    const QPainterPath& glyphs = upright(text);
    QTransform turn;
    turn.translate(corner.x, corner.y);
    turn.rotate(-tenths / 10.0); // as drawTurned: Qt turns clockwise
    const QPainterPath turned = turn.map(glyphs);
    // Font outlines are made for the non-zero rule.
    out.evenOdd = false;
    for (int i = 0; i < turned.elementCount(); ++i) {
        const QPainterPath::Element e = turned.elementAt(i);
        const PointF p{e.x, e.y};
        if (e.isMoveTo()) {
            if (i > 0) out.close();
            out.moveTo(p);
        } else if (e.isLineTo()) {
            // Each figure is closed when the next begins, and the last one after the loop.
            out.lineTo(p);
        } else if (e.isCurveTo() && i + 2 < turned.elementCount()) {
            const QPainterPath::Element c2 = turned.elementAt(i + 1);
            const QPainterPath::Element end = turned.elementAt(i + 2);
            out.cubicTo(p, {c2.x, c2.y}, {end.x, end.y});
            // Qt stores a curve as three elements, the first control point and then two data
            // elements, which are skipped here as already used.
            i += 2;
        }
    }
    if (turned.elementCount() > 0) out.close();
}

} // namespace orvello::qt
