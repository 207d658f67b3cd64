#pragma once

#include "render/create_context.h"
#include "render/ring_path.h"
#include "support/fakes.h"

#include <memory>
#include <string>

namespace orvello::testing {

// A design drawn with box letters on a window-sized seal: the pieces one
// pass of Create needs, and a fresh context over them.
struct BoxRender {
    CreateContext& freshContext() {
        context = std::make_unique<CreateContext>(design, seal, glyphs, progress);
        return *context;
    }
    // Ring record 1 holding the texts in box letters `points` wide, in
    // today's layout, on the outline's path at `depth`.
    CreateContext& ringRecordOn(const ContourState& contour, const std::string& upper,
                                const std::string& lower, int points, int depth) {
        design.contour = contour;
        design.rings.classicLayout = false;
        RingLine& r = design.lines.ringLines[1];
        r.text = {upper, lower};
        r.pointSize = {points, points};
        CreateContext& c = freshContext();
        buildRingPath(c.lettering.path, contour, depth);
        return c;
    }

    Design design;
    Bitmap seal{768, 768};
    BoxTextEngine engine;
    GlyphPainter glyphs{engine};
    RecordingProgress progress;
    std::unique_ptr<CreateContext> context;
};

} // namespace orvello::testing
