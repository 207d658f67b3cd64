#pragma once

#include "contour/contour_state.h"
#include "contour/editor.h"
#include "contour/shapes.h"
#include "platform/controls/text_controls.h"

namespace orvello {

// The typed radii: "own" is the field being left, "other" the second one;
// ownIsX tells whether own is the horizontal radius. Rebuilds the fixed
// figure from the typed millimetres, both limited to +-sealMm/2 (own's text
// shows the limit, other's keeps what was typed). Does nothing
// while a figure still follows the mouse. A text that is not a number throws
// ConversionError after the view has been wiped.
struct RadiusEntry {
    ContourState& contour;
    const EditorState& editor;
    const SealGeometry& geometry;
    ContourShapes& shapes;
    ui::Image& view;

    void apply(ui::Edit& own, ui::Edit& other, bool ownIsX, int sides) const;
    // The step arrows: own +- 0.1 mm, then apply. Nothing while tracking.
    void step(ui::Edit& own, ui::Edit& other, bool ownIsX, int sides, double delta) const;
};

} // namespace orvello
