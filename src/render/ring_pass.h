#pragma once

#include "render/create_context.h"

#include <cstdint>

namespace orvello {

inline constexpr int kRingRecords = 50;

// The ring records 1..50 in order, each a band of text along the outline;
// after the last one the inner outline ring, then, when asked for, the
// centre picture inside it.
void puttext(CreateContext& context);

// One ring record's band of text.
void circleline(CreateContext& context, int record);

// The outline ring drawn inside the last ring record, as thick as the
// outline field says; a field that is not a number throws ConversionError.
void innerOutlineRing(CreateContext& context);

// The record's star at the current path's last point, standing on it with
// its top away from the seal centre.
void cornerStar(CreateContext& context, const linetype& record);

// A solid ring of ink from depth RingInset to RingInset + h; RingInset stays.
void putband(CreateContext& context, int h);

} // namespace orvello
