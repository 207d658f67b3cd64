#pragma once

#include "platform/bitmap.h"

namespace orvello {

inline constexpr int kPreviewSide = 150;

// Where the preview looks: the whole seal shrunk, or a 1:1 window whose
// top-left corner is at the scroll positions.
struct PreviewView {
    bool zoomOn = false;
    int scrollX = 0;
    int scrollY = 0;
};

// Draws the working bitmap into the 150 x 150 preview. Shrunk, pixels
// 0..sealPx-2 of each direction are ANDed onto 0..149, so thin dark lines
// stay visible; zoomed, the 149 x 149 block at the scroll positions is
// copied pixel for pixel.
void refreshPreview(const Bitmap& work, int imagePx, PreviewView view, Bitmap& preview);

} // namespace orvello
