#include "render/glyph_painter.h"

#include "design/lines.h"
#include "platform/raster.h"

#include <algorithm>

namespace orvello {

namespace {

int normalised(int angle) {
    return ((angle % 1440) + 1440) % 1440;
}

} // namespace

void GlyphPainter::setGlyphFont(int size, std::string_view face, FontStyle style, int imagePx) {
    FontSpec font;
    font.face = std::string(face);
    font.points = std::clamp(size, kMinFontSize, kMaxFontSize) * imagePx / 768;
    font.bold = (style & kBold) != 0;
    font.italic = (style & kItalic) != 0;
    engine_.setFont(font);
}

int GlyphPainter::width(std::string_view text) const {
    return text.empty() ? 0 : engine_.measure(text).width;
}

int GlyphPainter::height(std::string_view text) const {
    return text.empty() ? 0 : engine_.measure(text).height;
}

void GlyphPainter::drawGlyph(std::string_view text, int angle, int x, int y, bool flip, bool invert,
                             Bitmap& target, Colour ink, const TrigTables& trig) {
    if (text.empty()) return;
    const int a = normalised(flip ? angle + 720 : angle);
    const TextExtent cell = engine_.measure(text);
    const long long w = cell.width;
    const long long h = cell.height;
    const auto& S = trig.sine;
    const auto& C = trig.cosine;
    // From the reference point to the top-left corner of the turned cell.
    long long dx = -(w * C[a]) / 2000;
    long long dy = (w * S[a]) / 2000;
    if (!flip) {
        dx -= (h * C[a + 1080]) / 1000;
        dy += (h * S[a + 1080]) / 1000;
    }
    // Only the part that lands on the bitmap is drawn: a glyph far larger
    // than the seal costs no more than the seal.
    const long long cornerX = x + dx;
    const long long cornerY = y + dy;
    auto within = [](long long v) {
        return static_cast<int>(std::clamp<long long>(v, INT_MIN / 2, INT_MAX / 2));
    };
    turned_.wanted = {within(-cornerX), within(-cornerY), within(target.width() - cornerX),
                      within(target.height() - cornerY)};
    // Every glyph turns a tenth of a degree further than its angle.
    engine_.drawTurned(text, a * 10 / 4 + 1, turned_);
    mergeMask(target, static_cast<int>(x + dx - turned_.corner.x),
              static_cast<int>(y + dy - turned_.corner.y), turned_.mask,
              invert ? CopyMode::OrNotSrc : CopyMode::And, ink);
}

} // namespace orvello
