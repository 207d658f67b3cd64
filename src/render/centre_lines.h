#pragma once

#include "render/create_context.h"
#include "render/text_fitting.h"

#include <array>

namespace orvello {

// A centre line as it is set: its font, and its cell's top and bottom in
// pixels from the seal's centre (y down); it is drawn on its bottom edge.
struct SetCentreLine {
    Fitting font;
    long long top = 0, bottom = 0;
    int halfWidth = 0;
};

// The block of lines, centred on the seal, each as high as a "Q" in its
// font. In today's layout a line too wide for the innermost ring at its
// height is set smaller, then narrower, to fit.
struct CentreBlock {
    std::array<SetCentreLine, kLineRecords + 1> lines{};
    long long height = 0; // cells and indents
    long long shift = 0;  // down from the seal's centre, to make room for the emblem
    [[nodiscard]] bool empty() const;
    [[nodiscard]] long long top() const { return -(height / 2) + shift; }
    [[nodiscard]] long long bottom() const;
    // Moves the whole block `by` pixels down.
    void move(long long by);
};

CentreBlock setCentreLines(CreateContext& context);

// Draws line `i` of the block into `target`, the seal's centre `centreY`
// pixels down it.
void drawCentreLine(CreateContext& context, const CentreBlock& block, int i, Bitmap& target,
                    long long centreY, Colour ink);

// Draws the block; with the emblem behind it, each letter is cleared of the
// emblem's ink round it first.
void drawCentreLines(CreateContext& context, const CentreBlock& block, bool emblemBehind);

} // namespace orvello
