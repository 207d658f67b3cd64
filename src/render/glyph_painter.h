#pragma once

#include "design/lines.h"
#include "design/trig_tables.h"
#include "platform/bitmap.h"
#include "platform/text_engine.h"
#include "render/seal_drawing.h"

#include <string_view>

namespace orvello {

// The glyph primitive of all lettering: the current glyph font over the
// text engine, and a text drawn turned so that a reference point of its
// cell lands on a pixel, with only its ink merged into the seal.
class GlyphPainter {
public:
    explicit GlyphPainter(TextEngine& engine) : engine_(engine) {}

    // Glyphs of a die are measured on the window's seal and the lengths grown
    // by `dieScale`, so that its letters stand where the window puts them.
    void setDieScale(double dieScale) { dieScale_ = dieScale; }
    // Texts from now on are UTF-8 (today's layout) rather than Windows-1251
    // bytes (the classic layout's one-byte glyphs).
    void setUnicode(bool unicode) { unicode_ = unicode; }
    // While a drawing is set, each glyph drawn on `seal` that inks it is
    // kept in the drawing as an outline as well.
    void recordInto(SealDrawing* drawing, const Bitmap* seal) {
        drawing_ = drawing;
        recordedSeal_ = seal;
    }
    // Whether the last glyph drawn was kept as an outline.
    [[nodiscard]] bool lastOutlined() const { return lastOutlined_; }
    // The glyph font: `size` points at a 768-pixel seal, scaled by the
    // bitmap's side (size x imagePx div 768), its letters `stretch` percent
    // as wide as their own.
    void setGlyphFont(int size, std::string_view face, FontStyle style, int imagePx,
                      int stretch = 100);
    // Advance width and full cell height in the current font; both 0 for an
    // empty text.
    [[nodiscard]] int width(std::string_view text) const;
    [[nodiscard]] int height(std::string_view text) const;

    // Draws `text` turned to `angle` (quarter degrees, counter-clockwise) with
    // the middle of its cell's bottom edge on (x, y), or, with `flip`, turned
    // half a turn further with the middle of its top edge there. Ink ANDs
    // into the target; with `invert` it whitens ink instead. Returns how many
    // of the glyph's ink pixels landed on the target.
    long long drawGlyph(std::string_view text, int angle, int x, int y, bool flip, bool invert,
                        Bitmap& target, Colour ink, const TrigTables& trig);

private:
    [[nodiscard]] TextExtent measured(std::string_view text) const;

    TextEngine& engine_;
    double dieScale_ = 1;
    bool unicode_ = false;
    FontSpec font_;       // the font glyphs are drawn in
    FontSpec windowFont_; // the font they are measured in
    TurnedText turned_;   // reused from glyph to glyph
    SealDrawing* drawing_ = nullptr;
    const Bitmap* recordedSeal_ = nullptr;
    bool lastOutlined_ = false;
};

} // namespace orvello
