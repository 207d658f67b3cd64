#pragma once

#include "render/create_context.h"

#include <cstdint>

namespace orvello {

inline constexpr int kRingRecords = 50;

// What the last ring lettering counted.
struct LetteringState {
    std::int16_t RingCharTotal = 0;
    std::int16_t RingCharsPlaced = 0;
};

// The ring records 1..50 in order, each a band of text along the outline;
// after the last one the inner outline ring, then the centre picture inside it.
void puttext(CreateContext& context);

// One ring record's band of text.
void circleline(CreateContext& context, int record);

// The outline ring drawn inside the last ring record.
void innerOutlineRing(CreateContext& context);

} // namespace orvello
