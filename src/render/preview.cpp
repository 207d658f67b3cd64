/*
 * Fills the square preview from the working bitmap, as a window copied 1:1 or as the whole image
 * shrunk to fit.
 */
#include "render/preview.h"

#include "platform/raster.h"

namespace orvello {

void refreshPreview(const Bitmap& work, int imagePx, PreviewView view, Bitmap& preview) {
    const int last = kPreviewSide - 1;
    if (view.zoomOn)
        copyRect(preview, 0, 0, work,
                 {view.scrollX, view.scrollY, view.scrollX + last, view.scrollY + last},
                 CopyMode::Copy);
    else
        stretchAnd(preview, {0, 0, last, last}, work, {0, 0, imagePx - 1, imagePx - 1});
}

} // namespace orvello
