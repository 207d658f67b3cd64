/*
 * Whitens a fixed square, then calls the added passes in their order.
 */
#include "render/create_pipeline.h"

#include "platform/raster.h"

namespace orvello {

void CreatePipeline::run(Bitmap& work) const {
    fillRect(work, {0, 0, 767, 767}, kWhite);
    for (const Pass& pass : passes_)
        pass(work);
}

} // namespace orvello
