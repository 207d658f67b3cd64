#pragma once

#include "render/create_context.h"

#include <array>

namespace orvello {

// A centre line as it is set: its font, and its cell's top and bottom in
// pixels from the seal's centre (y down); it is drawn on its bottom edge.
struct SetCentreLine {
    int size = 0;
    int stretch = 100;     // letters' width, percent of their own
    int fontPercent = 100; // of the size asked
    long long top = 0, bottom = 0;
    int halfWidth = 0;
};

// The block of lines, centred on the seal, each as high as a "Q" in its
// font. In today's layout a line too wide for the innermost ring at its
// height is set smaller, then narrower, to fit.
struct CentreBlock {
    std::array<SetCentreLine, kLineRecords + 1> lines{};
    long long height = 0; // cells and indents
    [[nodiscard]] bool empty() const;
    [[nodiscard]] long long top() const { return -(height / 2); }
    [[nodiscard]] long long bottom() const;
};

CentreBlock setCentreLines(CreateContext& context);

// Draws the block; with the emblem behind it, each letter is cleared of the
// emblem's ink round it first.
void drawCentreLines(CreateContext& context);

} // namespace orvello
