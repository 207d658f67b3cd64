#pragma once

#include "platform/bitmap.h"

namespace orvello {

// The undo copy holds pixels 0..766 of each direction; row and column 767 of
// the working bitmap are neither kept nor restored.
inline constexpr int kUndoSide = 767;

// Keeps the working bitmap's pixels 0..766 in the undo copy.
void keepUndoCopy(const Bitmap& work, Bitmap& undoCopy);
// Whites out pixels 0..766 of the working bitmap and copies the undo copy back.
void restoreUndoCopy(Bitmap& work, const Bitmap& undoCopy);

} // namespace orvello
