#pragma once

#include "platform/raster.h"
#include "platform/vector_path.h"

#include <climits>
#include <string>
#include <string_view>

namespace orvello {

// A font as the seal code selects it. Points become pixels at 96 dots per
// inch, whatever the screen, so a design renders alike everywhere.
struct FontSpec {
    std::string face;
    int points = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    int stretch = 100;    // the width of the letters, in percent of their own
    bool unicode = false; // texts in UTF-8 rather than Windows-1251 bytes

    bool operator==(const FontSpec&) const = default;
};

// A string's extent in the current font: advance width and the font's full
// cell height (ascent plus descent, the same for any non-empty string).
struct TextExtent {
    int width = 0;
    int height = 0;
    int ascent = 0;
};

// A string drawn turned: the mask of the turned cell's bounding box, and
// where in the mask the cell's top-left corner lies. The caller may ask for
// a part only (`wanted`, relative to that corner): the mask then covers just
// the bounding box within it, and `corner` is where the corner would lie.
struct TurnedText {
    InkMask mask;
    Point corner;
    Rect wanted{INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2};
};

// Measures and draws text, both with the same font, so a missing face has
// the same substitute for both. Text is Windows-1251, one byte one glyph,
// or UTF-8 in a font that says so (letters the face lacks come from the
// fonts the system finds for them); symbol-font bytes draw as the symbols
// they stand for. Drawing is not
// antialiased: every pixel is ink or not.
class TextEngine {
public:
    virtual ~TextEngine() = default;
    // Cheap when the font does not change.
    virtual void setFont(const FontSpec& font) = 0;
    virtual TextExtent measure(std::string_view text) = 0;
    // Draws the text turned counter-clockwise on screen by `tenths` of a
    // degree about the top-left corner of its cell, into `out` (its buffers
    // are reused from call to call).
    virtual void drawTurned(std::string_view text, int tenths, TurnedText& out) = 0;
    // The outline of the same text turned the same way, the top-left corner
    // of its cell at `corner`, added to `out` (the font's curves, unhinted).
    virtual void outlineTurned(std::string_view text, int tenths, PointF corner,
                               VectorPath& out) = 0;
};

} // namespace orvello
