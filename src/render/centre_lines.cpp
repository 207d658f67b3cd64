/*
 * Lays the centre lines out as one block round the seal's centre, then draws them. setCentreLines
 * stacks the lines at the sizes asked, fits each to the room at the height where it landed, and
 * stacks again; the block may be moved before drawCentreLines inks it. The context's glyph font is
 * shared state, so measuring and drawing select the line's font first. Records count from 1, and
 * slot 0 of the block stays blank.
 */
#include "render/centre_lines.h"

#include "platform/numbers.h"
#include "render/inner_room.h"
#include "render/letter_halo.h"
#include "render/painted_layer.h"

namespace orvello {

namespace {

void useFont(CreateContext& c, const CentreLine& line, const Fitting& font) {
    c.glyphs.setGlyphFont(font.size, line.font, fontStyle(line.bold, line.italic),
                          c.geometry.sealPx, font.stretch);
}

// The gap below line `i`, in pixels: it pushes later lines down, not the text sideways.
int indent(const CreateContext& c, int i) {
    return c.geometry.pixels(c.lines.centreLines[i].indentMm);
}

// Stacks the cells in their fonts, the block centred on the seal.
void stack(CreateContext& c, CentreBlock& block) {
    std::array<int, kLineRecords + 1> heights{};
    block.height = 0;
    for (int i = 1; i <= kLineRecords; ++i) {
        const CentreLine& line = c.lines.centreLines[i];
        const auto k = static_cast<std::size_t>(i);
        useFont(c, line, block.lines[k].font);
        // A line without text has no height, but its indent still counts.
        heights[k] = line.text.empty() ? 0 : c.glyphs.height("Q");
        block.lines[k].halfWidth = c.glyphs.width(line.text) / 2;
        block.height += heights[k] + indent(c, i);
    }
    // Heights 40 and 30 with a gap of 10 between make 80: the cells run from -40 to 0 and from 10
    // to 40.
    long long y = block.top();
    for (int i = 1; i <= kLineRecords; ++i) {
        SetCentreLine& set = block.lines[static_cast<std::size_t>(i)];
        set.top = y;
        set.bottom = y += heights[static_cast<std::size_t>(i)];
        y += indent(c, i);
    }
}

} // namespace

// Goes by height, so a block not yet stacked counts as empty too.
bool CentreBlock::empty() const {
    for (const SetCentreLine& line : lines)
        if (line.bottom > line.top) return false;
    return true;
}

long long CentreBlock::bottom() const {
    return top() + height;
}

// The shift and the cells must move together: top() and bottom() are worked out from the shift,
// while drawing reads the cells.
void CentreBlock::move(long long by) {
    shift += by;
    for (SetCentreLine& line : lines) {
        line.top += by;
        line.bottom += by;
    }
}

CentreBlock setCentreLines(CreateContext& c) {
    CentreBlock block;
    for (int i = 1; i <= kLineRecords; ++i)
        block.lines[static_cast<std::size_t>(i)].font.size = c.lines.centreLines[i].pointSize;
    stack(c, block);
    if (c.design.rings.classicLayout || block.empty()) return block;
    const InnerRoom room(c);
    for (int i = 1; i <= kLineRecords; ++i) {
        const CentreLine& line = c.lines.centreLines[i];
        SetCentreLine& set = block.lines[static_cast<std::size_t>(i)];
        if (line.text.empty()) continue;
        const double width =
            2 * room.halfWidth(static_cast<double>(set.top), static_cast<double>(set.bottom));
        // Each trial measures the text in the font tried and leaves that font selected.
        set.font = fitToRoom(line.pointSize, width, [&](int size, int stretch) {
            useFont(c, line, {size, stretch});
            return c.glyphs.width(line.text);
        });
    }
    // Smaller lines make a lower block, which only brings them inward.
    stack(c, block);
    return block;
}

void drawCentreLine(CreateContext& c, const CentreBlock& block, int i, Bitmap& target,
                    long long centreY, Colour ink) {
    useFont(c, c.lines.centreLines[i], block.lines[static_cast<std::size_t>(i)].font);
    // The middle of the line's bottom edge on the seal's vertical axis.
    c.glyphs.drawGlyph(c.lines.centreLines[i].text, 0, c.geometry.centre(),
                       static_cast<int>(centreY + block.lines[static_cast<std::size_t>(i)].bottom),
                       false, false, target, ink, c.trig);
}

void drawCentreLines(CreateContext& c, const CentreBlock& block, bool emblemBehind) {
    const long long T = block.height;
    auto progress = [&](long long y) {
        // A block without height would divide by zero.
        if (T > 0) c.progress.write(Stage::CentreLines, static_cast<int>((T / 2 + y) * 100 / T));
    };
    if (emblemBehind) {
        // The whole block is cleared before the first line is inked, so clearing round one line
        // cannot eat into another already drawn.
        LayerCapture clearance(c);
        clearRoundLetters(c, block);
        clearance.keep();
    }
    for (int i = 1; i <= kLineRecords; ++i) {
        const SetCentreLine& set = block.lines[static_cast<std::size_t>(i)];
        // Noted on drawing, not on fitting: a layout alone reports nothing, and each drawing of
        // the block adds its notes again.
        if (set.font.reduced())
            c.lettering.fitted.push_back({true, i, set.font.fontPercent, set.font.stretch});
        progress(set.top);
        drawCentreLine(c, block, i, c.work, c.geometry.centre(), c.ink);
        progress(set.bottom + indent(c, i));
    }
}

} // namespace orvello
