#pragma once

#include "render/create_context.h"
#include "support/fakes.h"

#include <memory>

namespace orvello::testing {

// A design drawn with box letters on a window-sized seal: the pieces one
// pass of Create needs, and a fresh context over them.
struct BoxRender {
    CreateContext& freshContext() {
        context = std::make_unique<CreateContext>(design, seal, glyphs, progress);
        return *context;
    }

    Design design;
    Bitmap seal{768, 768};
    BoxTextEngine engine;
    GlyphPainter glyphs{engine};
    RecordingProgress progress;
    std::unique_ptr<CreateContext> context;
};

} // namespace orvello::testing
