#pragma once

#include "finish/random_source.h"
#include "platform/bitmap.h"

#include <cstdint>

namespace orvello {

// What colouring, rotation, ageing and printing keep between steps.
struct FinishingState {
    Colour InkColour = kBlack;
    std::int32_t SheetXmm = 150; // the seal's place on the A4 sheet
    std::int32_t SheetYmm = 230;
    std::int16_t SmudgeDx = 0; // the direction pad's step
    std::int16_t SmudgeDy = 0;
    Bitmap Image10{768, 768}; // rotation target
    Bitmap Image11{767, 767}; // the undo copy
    RandomSource random;
};

} // namespace orvello
