#include "render/create.h"

#include "platform/raster.h"
#include "render/centre_lines.h"
#include "render/frame_pass.h"
#include "render/ring_pass.h"

namespace orvello {

void create(CreateContext& context) {
    // The white block is fixed and does not follow the bitmap's size.
    fillRect(context.work, {0, 0, 767, 767}, kWhite);
    makeram(context);
    puttext(context);
    putcenter(context);
}

} // namespace orvello
