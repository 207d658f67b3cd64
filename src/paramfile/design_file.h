#pragma once

#include "design/lines.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvello {

// The bits of the design variables' layout flags.
inline constexpr std::int16_t kNewLayoutFlag = 1;
inline constexpr std::int16_t kHalftoneFlag = 2;

// The design variables of a design file, in file order.
struct DesignVariables {
    std::int16_t ringCharTotal = 0;
    std::int16_t ringCharsPlaced = 0;
    std::int16_t sealPx = 0;
    std::int16_t sealMm = 0;
    // Bit 0: the texts are centred and fitted rather than laid out in the
    // classic way; bit 1: the emblem's greys are halftoned. 0 in every file
    // written before, so they stay classic.
    std::int16_t layoutFlags = 0;
    bool isEllipse = false;
    bool shapeTracking = false;
    double viewScale = 0;
    std::int32_t spareTop = 1; // unused: 1 in every file written
    std::int32_t ringLinesTop = 0;
    std::int32_t ringParamsTop = 0;
    std::int32_t ringInset = 0;
    std::int32_t traceLast = -1;
    std::int32_t radiusXPx = 0;
    std::int32_t radiusYPx = 0;
    std::int32_t anchorX = 0;
    std::int32_t anchorY = 0;
    std::int32_t lastUpX = 0;
    std::int32_t lastUpY = 0;
    std::int32_t mouseRadius = 0;
    std::int32_t clickX = 0;
    std::int32_t clickY = 0;
    std::int32_t vertexCount = 0;
    std::int16_t chordBiasDx = 0;
    std::int16_t chordBiasDy = 0;
    std::int32_t inkColour = 0;
    std::uint8_t contourKind = 0;
    std::uint8_t shapeTool = 0;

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

// The states of the window's controls in file order; texts are UTF-8, as
// every text of the design (an .o70 file holds them in Windows-1251).
struct ControlStates {
    std::array<bool, 30> checkBoxes{};    // ringSplitBySidesCheck..30
    std::array<bool, 5> shapeButtons{};   // down: rectangleToolButton, 6, 5, 4, 3
    std::array<std::string, 34> edits;    // ringUpperText1Edit..34
    std::array<std::int16_t, 18> spins{}; // ringUpperSize1Spin..16, 18, 19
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
    std::array<RingLine, kLineRecords> rings;
    std::array<CentreLine, kLineRecords> centres;
    DesignVariables variables;
    IntBlock vertexX, vertexY, vertexGaps, traceX, traceY, traceDirs;
    ControlStates controls;
    std::string emblemFile;
    std::string framePictureFile;
    std::vector<ViewPixel> viewPixels;

    bool operator==(const DesignFile&) const = default;
};

} // namespace orvello
