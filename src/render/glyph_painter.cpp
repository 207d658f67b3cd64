/*
 * Fits a font to the bitmap's size, then measures and draws turned text through one shared text
 * engine. The engine holds the drawing font between calls: setGlyphFont puts it there, and
 * measuring on a die swaps in the window's font and then restores it, so drawGlyph selects no font
 * itself. Die scale and the Unicode flag are read while the font is set, so they must be chosen
 * first.
 */
#include "render/glyph_painter.h"

#include "design/lines.h"
#include "platform/raster.h"

#include <algorithm>
#include <cmath>

namespace orvello {

namespace {

int normalised(int angle) {
    // A C++ remainder keeps the sign of the dividend, so a full turn is added before the second
    // one: -90 stays -90, then becomes 1350, a usable table index.
    return ((angle % 1440) + 1440) % 1440;
}

} // namespace

void GlyphPainter::setGlyphFont(int size, std::string_view face, FontStyle style, int imagePx,
                                int stretch) {
    const auto points = [size](long long px) {
        // The division drops the fraction: a size of 24 within the limits, at 1000 pixels, gives
        // 24000 / 768 = 31 points.
        return static_cast<int>(std::clamp(size, kMinFontSize, kMaxFontSize) * px / 768);
    };
    font_.face = std::string(face);
    font_.points = points(imagePx);
    font_.bold = (style & kBold) != 0;
    font_.italic = (style & kItalic) != 0;
    font_.stretch = stretch;
    font_.unicode = unicode_;
    windowFont_ = font_;
    windowFont_.points = points(std::lround(imagePx / dieScale_));
    engine_.setFont(font_);
}

TextExtent GlyphPainter::measured(std::string_view text) const {
    if (dieScale_ == 1) return engine_.measure(text);
    engine_.setFont(windowFont_);
    TextExtent e = engine_.measure(text);
    engine_.setFont(font_);
    const auto grown = [this](int v) { return static_cast<int>(std::lround(v * dieScale_)); };
    return {grown(e.width), grown(e.height), grown(e.ascent)};
}

int GlyphPainter::width(std::string_view text) const {
    return text.empty() ? 0 : measured(text).width;
}

int GlyphPainter::height(std::string_view text) const {
    return text.empty() ? 0 : measured(text).height;
}

long long GlyphPainter::drawGlyph(std::string_view text, int angle, int x, int y, bool flip,
                                  bool invert, Bitmap& target, Colour ink, const TrigTables& trig) {
    lastOutlined_ = false;
    if (text.empty()) return 0;
    const int a = normalised(flip ? angle + 720 : angle);
    const TextExtent cell = engine_.measure(text);
    const long long w = cell.width;
    const long long h = cell.height;
    const auto& S = trig.sine;
    const auto& C = trig.cosine;
    // From the reference point to the top-left corner of the turned cell.
    long long dx = -(w * C[a]) / 2000;
    long long dy = (w * S[a]) / 2000;
    // Unflipped, the reference point is on the bottom edge, so the height is stepped over too.
    // With the tables in thousandths, a 20 by 30 cell at angle 0 starts at (-10, -30). The tables
    // must reach index 1439 + 1080.
    if (!flip) {
        dx -= (h * C[a + 1080]) / 1000;
        dy += (h * S[a + 1080]) / 1000;
    }
    // Only the part that lands on the bitmap is drawn: a glyph far larger
    // than the seal costs no more than the seal.
    const long long cornerX = x + dx;
    const long long cornerY = y + dy;
    auto within = [](long long v) {
        // Half the int range leaves room to subtract one clamped edge from another without
        // overflow.
        return static_cast<int>(std::clamp<long long>(v, INT_MIN / 2, INT_MAX / 2));
    };
    turned_.wanted = {within(-cornerX), within(-cornerY), within(target.width() - cornerX),
                      within(target.height() - cornerY)};
    // Every glyph turns a tenth of a degree further than its angle.
    engine_.drawTurned(text, a * 10 / 4 + 1, turned_);
    mergeMask(target, static_cast<int>(x + dx - turned_.corner.x),
              static_cast<int>(y + dy - turned_.corner.y), turned_.mask,
              invert ? CopyMode::OrNotSrc : CopyMode::And, ink);
    // The mask holds only what lands on the target.
    const long long inked =
        std::ranges::count_if(turned_.mask.ink, [](std::uint8_t on) { return on != 0; });
    lastOutlined_ = false;
    if (drawing_ != nullptr && &target == recordedSeal_ && inked > 0) {
        DrawnShape glyph{{}, invert, 0};
        engine_.outlineTurned(text, a * 10 / 4 + 1,
                              {static_cast<double>(cornerX), static_cast<double>(cornerY)},
                              glyph.path);
        // When the engine gives no path, the glyph exists only as pixels, and lastOutlined reports
        // that.
        lastOutlined_ = !glyph.path.empty();
        if (lastOutlined_) drawing_->items.emplace_back(std::move(glyph));
    }
    return inked;
}

} // namespace orvello
