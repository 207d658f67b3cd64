#pragma once

#include "finish/finishing_steps.h"
#include "finish/random_source.h"
#include "platform/bitmap.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvello {

// What colouring, rotation, ageing and printing keep between steps.
struct FinishingState {
    std::int32_t sheetXMm = 150; // the seal's place on the A4 sheet
    std::int32_t sheetYMm = 230;
    Bitmap rotationBitmap{768, 768}; // rotation target
    RandomSource random;
    // What was done to the seal since it was drawn, replayed on every Create.
    std::vector<FinishingStep> steps;
};

} // namespace orvello
