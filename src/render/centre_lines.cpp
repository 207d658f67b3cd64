#include "render/centre_lines.h"

#include "platform/numbers.h"

#include <array>

namespace orvello {

void drawCentreLines(CreateContext& c) {
    const int px = c.geometry.sealPx;
    auto indent = [&](const CentreLine& line) { return c.geometry.pixels(line.indentMm); };
    // Each line is as high as a "Q" in its font; the block is centred.
    std::array<int, kLineRecords + 1> h{};
    long long T = 0;
    for (int i = 1; i <= kLineRecords; ++i) {
        const CentreLine& line = c.lines.centreLines[i];
        c.glyphs.setGlyphFont(line.pointSize, line.font, fontStyle(line.bold, line.italic), px);
        h[static_cast<std::size_t>(i)] = line.text.empty() ? 0 : c.glyphs.height("Q");
        T += h[static_cast<std::size_t>(i)] + indent(line);
    }
    long long y = -(T / 2);
    auto progress = [&] {
        if (T > 0) c.progress.write(Stage::CentreLines, static_cast<int>((T / 2 + y) * 100 / T));
    };
    for (int i = 1; i <= kLineRecords; ++i) {
        const CentreLine& line = c.lines.centreLines[i];
        progress();
        y += h[static_cast<std::size_t>(i)];
        c.glyphs.setGlyphFont(line.pointSize, line.font, fontStyle(line.bold, line.italic), px);
        // The middle of the line's bottom edge on the seal's vertical axis.
        c.glyphs.drawGlyph(line.text, 0, c.geometry.centre(),
                           static_cast<int>(c.geometry.centre() + y), false, false, c.work, c.ink,
                           c.trig);
        y += indent(line);
        progress();
    }
}

} // namespace orvello
