/*
 * Saves and brings back one fixed square of the working bitmap; a restore returns whatever the
 * last keepUndoCopy left in the copy.
 */
#include "finish/undo.h"

#include "platform/raster.h"

namespace orvello {

void keepUndoCopy(const Bitmap& work, Bitmap& undoCopy) {
    copyRect(undoCopy, 0, 0, work, {0, 0, kUndoSide, kUndoSide}, CopyMode::Copy);
}

void restoreUndoCopy(Bitmap& work, const Bitmap& undoCopy) {
    fillRect(work, {0, 0, kUndoSide, kUndoSide}, kWhite);
    copyRect(work, 0, 0, undoCopy, {0, 0, kUndoSide, kUndoSide}, CopyMode::Copy);
}

} // namespace orvello
