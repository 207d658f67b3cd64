#pragma once

#include "render/create_context.h"

#include <cstdint>

namespace orvello {

inline constexpr int kRingRecords = 50;

// The ring records 1..50 in order, each a band of text along the outline;
// after the last one the inner outline ring.
void drawRingText(CreateContext& context);

// One ring record's band of text.
void drawRingRecord(CreateContext& context, int record);

// The outline ring drawn inside the last ring record.
void innerOutlineRing(CreateContext& context);

// The record's star at the current path's last point, standing on it with
// its top away from the seal centre.
void drawCornerStar(CreateContext& context, const RingLine& record);

// A solid ring of ink from depth ringInset to ringInset + h; ringInset stays.
void fillRingBand(CreateContext& context, int h);

} // namespace orvello
