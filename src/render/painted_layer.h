#pragma once

#include "render/create_context.h"

namespace orvello {

// Keeps what one picture pass paints on the seal as a layer of the drawing
// being made, if any: the seal as it was before the pass is compared with
// the seal after it.
class LayerCapture {
public:
    explicit LayerCapture(CreateContext& context);
    // Adds the cells the pass changed to the drawing; `dots`: a halftone's.
    void keep(bool dots = false);

private:
    CreateContext& context_;
    Bitmap before_;
};

} // namespace orvello
