#pragma once

#include "design/lines.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvello {

// The design variables of a design file, in file order.
struct DesignVariables {
    std::int16_t RingCharTotal = 0;
    std::int16_t RingCharsPlaced = 0;
    std::int16_t ImagePx = 0;
    std::int16_t SealMm = 0;
    std::int16_t SpareWord = 0;
    bool ContourIsEllipse = false;
    bool ShapeTracking = false;
    double ViewScale = 0;
    std::int32_t SpareTop = 0;
    std::int32_t LinesTop = 0;
    std::int32_t ParamsTop = 0;
    std::int32_t RingInset = 0;
    std::int32_t TraceLast = -1;
    std::int32_t RadiusXPx = 0;
    std::int32_t RadiusYPx = 0;
    std::int32_t AnchorX = 0;
    std::int32_t AnchorY = 0;
    std::int32_t LastUpX = 0;
    std::int32_t LastUpY = 0;
    std::int32_t MouseRadius = 0;
    std::int32_t ClickX = 0;
    std::int32_t ClickY = 0;
    std::int32_t ContourVertexCount = 0;
    std::int16_t SmudgeDx = 0;
    std::int16_t SmudgeDy = 0;
    std::int32_t InkColour = 0;
    std::uint8_t ContourKind = 0;
    std::uint8_t ShapeTool = 0;

    bool operator==(const DesignVariables&) const = default;
};

// The leading part of an array as a file block holds it: whole 32-bit
// elements, and when the block's length is not a multiple of four, the low
// half of the next one.
struct IntBlock {
    std::vector<std::int32_t> whole;
    std::optional<std::uint16_t> lowHalf;

    bool operator==(const IntBlock&) const = default;
};

// The states of the window's controls in file order; texts are Windows-1251.
struct ControlStates {
    std::array<bool, 30> checkBoxes{};    // CheckBox1..30
    std::array<bool, 5> shapeButtons{};   // down: SpeedButton7, 6, 5, 4, 3
    std::array<std::string, 34> edits;    // Edit1..34
    std::array<std::int16_t, 18> spins{}; // SpinEdit1..16, 18, 19
    std::array<std::int16_t, 4> trackBars{};
    std::array<std::int16_t, 24> upDowns{};

    bool operator==(const ControlStates&) const = default;
};

struct ViewPixel {
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    bool operator==(const ViewPixel&) const = default;
};

// Everything a design file holds, as plain values. The outline blocks carry
// their leading zeros as stored.
struct DesignFile {
    std::array<linetype, kLineRecords> rings;
    std::array<clinetype, kLineRecords> centres;
    DesignVariables variables;
    IntBlock vertexX, vertexY, vertexGaps, traceX, traceY, traceDirs;
    ControlStates controls;
    std::string centrePicture;
    std::string framePicture;
    std::vector<ViewPixel> viewPixels;

    bool operator==(const DesignFile&) const = default;
};

} // namespace orvello
