#pragma once

#include "platform/bitmap.h"

namespace orvello {

// The relief a laser engraves from a die of black ink on white paper.

// Round every inked shape, a ramp of grey `widthPx` wide from ink to paper:
// straight, or rounded like a quarter circle. The laser burns deeper where
// the die is lighter, so each shape stands on a slope rather than a cliff.
void addShoulders(Bitmap& die, double widthPx, bool rounded);

// The counter-die of an embossing seal: the die's ink grown by
// `clearancePx` all round, then paper and ink swapped.
Bitmap counterDie(const Bitmap& die, double clearancePx);

// The grey of `level` (0 black, 255 white).
Colour greyOf(int level);

} // namespace orvello
