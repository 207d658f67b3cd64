#include "render/centre_lines.h"

#include "platform/numbers.h"
#include "render/inner_room.h"
#include "render/letter_halo.h"
#include "render/text_fitting.h"

namespace orvello {

namespace {

void useFont(CreateContext& c, const CentreLine& line, const SetCentreLine& set) {
    c.glyphs.setGlyphFont(set.size, line.font, fontStyle(line.bold, line.italic), c.geometry.sealPx,
                          set.stretch);
}

int indent(const CreateContext& c, int i) {
    return c.geometry.pixels(c.lines.centreLines[i].indentMm);
}

// Stacks the cells in their fonts, the block centred on the seal.
void stack(CreateContext& c, CentreBlock& block) {
    block.height = 0;
    for (int i = 1; i <= kLineRecords; ++i) {
        const CentreLine& line = c.lines.centreLines[i];
        SetCentreLine& set = block.lines[static_cast<std::size_t>(i)];
        useFont(c, line, set);
        const int h = line.text.empty() ? 0 : c.glyphs.height("Q");
        set.halfWidth = c.glyphs.width(line.text) / 2;
        set.top = h; // for now, the height
        block.height += h + indent(c, i);
    }
    long long y = block.top();
    for (int i = 1; i <= kLineRecords; ++i) {
        SetCentreLine& set = block.lines[static_cast<std::size_t>(i)];
        const long long h = set.top;
        set.top = y;
        set.bottom = y += h;
        y += indent(c, i);
    }
}

} // namespace

bool CentreBlock::empty() const {
    for (const SetCentreLine& line : lines)
        if (line.bottom > line.top) return false;
    return true;
}

long long CentreBlock::bottom() const {
    return top() + height;
}

CentreBlock setCentreLines(CreateContext& c) {
    CentreBlock block;
    for (int i = 1; i <= kLineRecords; ++i)
        block.lines[static_cast<std::size_t>(i)].size = c.lines.centreLines[i].pointSize;
    stack(c, block);
    if (c.design.rings.classicLayout || block.empty()) return block;
    const InnerRoom room(c);
    for (int i = 1; i <= kLineRecords; ++i) {
        const CentreLine& line = c.lines.centreLines[i];
        SetCentreLine& set = block.lines[static_cast<std::size_t>(i)];
        if (line.text.empty()) continue;
        const double width =
            2 * room.halfWidth(static_cast<double>(set.top), static_cast<double>(set.bottom));
        const Fitting f = fitToRoom(line.pointSize, width, [&](int size, int stretch) {
            set.size = size;
            set.stretch = stretch;
            useFont(c, line, set);
            return c.glyphs.width(line.text);
        });
        set.size = f.size;
        set.stretch = f.stretch;
        set.fontPercent = f.fontPercent;
    }
    // Smaller lines make a lower block, which only brings them inward.
    stack(c, block);
    return block;
}

void drawCentreLines(CreateContext& c) {
    const CentreBlock block = setCentreLines(c);
    const long long T = block.height;
    const int centre = c.geometry.centre();
    auto progress = [&](long long y) {
        if (T > 0) c.progress.write(Stage::CentreLines, static_cast<int>((T / 2 + y) * 100 / T));
    };
    if (c.emblemBehindLines) clearRoundLetters(c, block);
    for (int i = 1; i <= kLineRecords; ++i) {
        const CentreLine& line = c.lines.centreLines[i];
        const SetCentreLine& set = block.lines[static_cast<std::size_t>(i)];
        if (set.fontPercent != 100 || set.stretch != 100)
            c.lettering.fitted.push_back({true, i, set.fontPercent, set.stretch});
        progress(set.top);
        useFont(c, line, set);
        // The middle of the line's bottom edge on the seal's vertical axis.
        c.glyphs.drawGlyph(line.text, 0, centre, static_cast<int>(centre + set.bottom), false,
                           false, c.work, c.ink, c.trig);
        progress(set.bottom + indent(c, i));
    }
}

} // namespace orvello
