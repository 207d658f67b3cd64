#pragma once

#include "platform/text_engine.h"

namespace orvello {

// The glyph font state of Create over the text engine: the font every
// measurement and every drawn glyph of the lettering uses.
class GlyphPainter {
public:
    explicit GlyphPainter(TextEngine& engine) : engine_(engine) {}

    [[nodiscard]] TextEngine& engine() const { return engine_; }

private:
    TextEngine& engine_;
};

} // namespace orvello
