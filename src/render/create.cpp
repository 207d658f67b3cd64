#include "render/create.h"

#include "platform/raster.h"
#include "render/centre_lines.h"
#include "render/frame_pass.h"
#include "render/ring_pass.h"

namespace orvello {

void create(CreateContext& context) {
    // The whole bitmap: ink left on its last row or column by an earlier
    // seal would otherwise survive into this one.
    fillRect(context.work, {0, 0, context.work.width(), context.work.height()}, kWhite);
    drawFrame(context);
    drawRingText(context);
    drawCentreLines(context);
}

} // namespace orvello
