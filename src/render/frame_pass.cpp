#include "render/frame_pass.h"

namespace orvello {

void makeram(CreateContext& context) {
    context.RingInset = 0;
}

} // namespace orvello
