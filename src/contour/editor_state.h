#pragma once

#include <cstdint>

namespace orvello {

// The mouse editor's state; positions are view pixels.
struct EditorState {
    // Polyline: a stroke is open. Other tools: the figure follows the mouse.
    std::uint8_t shapeTracking = 0;
    std::uint8_t rubberShown = 0; // a rubber band is on the view
    std::int32_t rubberEndX = 0;
    std::int32_t rubberEndY = 0;
    std::int32_t clickX = 0; // last left release: the polyline's fixed end
    std::int32_t clickY = 0;
    std::int32_t anchorX = 0; // last left release while not tracking
    std::int32_t anchorY = 0;
    std::int32_t lastUpX = 0; // last release of any button
    std::int32_t lastUpY = 0;
    std::int32_t mouseRadius = 0;
};

} // namespace orvello
