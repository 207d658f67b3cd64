#pragma once

#include "contour/contour_state.h"
#include "contour/editor_state.h"
#include "contour/shapes.h"
#include "platform/controls/control.h"
#include "platform/raster.h"

#include <cstdint>
#include <optional>
#include <string>

namespace orvello {

// What a mouse move shows: the status line, and the radius fields while a
// figure follows the mouse.
struct MouseReadout {
    std::string status;
    std::optional<std::string> radiusX;
    std::optional<std::string> radiusY;
};

// Shapes the contour with the mouse on the contour view: a rubber band
// follows the mouse, a left release fixes the figure (or adds a polyline
// vertex), a right release ends and traces a polyline.
class ContourEditor {
public:
    ContourEditor(ContourState& contour, EditorState& editor, const SealGeometry& geometry,
                  ContourShapes& shapes, ui::Image& view)
        : c_(contour), e_(editor), g_(geometry), shapes_(shapes), view_(view) {}

    // Draws the current tool's rubber band for mouse point (x1, y1) and the
    // fixed point (x2, y2); rectangle and polygon also rebuild the vertex list.
    void drawRubberBand(int x1, int y1, int x2, int y2, PenMode mode, int sides);
    MouseReadout mouseMove(int x, int y, int sides);
    void mouseUp(ui::MouseButton button, int x, int y, int sides);

    // A view coordinate as millimetres from the centre, to one decimal.
    [[nodiscard]] double viewToMm(int v) const;

private:
    [[nodiscard]] static int radiusTo(int x, int y);
    void addPolylineVertex(int x, int y);

    ContourState& c_;
    EditorState& e_;
    const SealGeometry& g_;
    ContourShapes& shapes_;
    ui::Image& view_;
};

} // namespace orvello
