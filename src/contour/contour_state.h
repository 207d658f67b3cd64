#pragma once

#include "platform/indexed_array.h"
#include "platform/numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace orvello {

// Shape codes, shared by the tool last chosen and the kind last traced.
enum class ShapeCode : std::uint8_t {
    NoShape = 0,
    Polygon = 1,
    Polyline = 2,
    Rectangle = 3,
    Ellipse = 4,
    Circle = 5,
};

// The window's seal is 768 pixels square, drawn round this pixel.
inline constexpr int kWindowSealCentre = 384;

// The pixel of a die `dieScale` times the window's seal whose middle is the
// middle of the window's pixel `p`.
inline int onDie(int p, double dieScale) {
    return dieScale == 1 ? p : static_cast<int>(std::lround((p + 0.5) * dieScale - 0.5));
}

// Sizes of the seal: the working bitmap's side in pixels, the seal's size in
// millimetres, and working-bitmap pixels per pixel of the 133 x 133 view.
struct SealGeometry {
    std::uint16_t sealPx = 768;
    std::uint16_t sealMm = 40;
    double viewScale = 768.0 / 132;
    // How much larger than the window's seal this one is drawn: 1 in the
    // window, more for a die.
    double dieScale = 1;

    // Millimetres to seal pixels, mm x sealPx / sealMm rounded half to
    // even. A die rounds each length on the window's seal first and then
    // grows it, so that its rings and bands stand where the window shows
    // them. Held within a million pixels, far beyond any seal, so absurd
    // lengths from a file add up without overflowing.
    [[nodiscard]] int pixels(double mm) const {
        constexpr int kFar = 1 << 20;
        const int onWindow = std::clamp(roundHalfEven(mm * windowPx() / sealMm), -kFar, kFar);
        return dieScale == 1 ? onWindow
                             : std::clamp(roundHalfEven(onWindow * dieScale), -kFar, kFar);
    }
    // The pixel the seal is drawn round. A die's centre is the middle of the
    // window's centre pixel, which its finer pixels can find.
    [[nodiscard]] int centre() const { return onDie(windowPx() / 2, dieScale); }
    // The side of the window's seal this one is drawn from.
    [[nodiscard]] int windowPx() const {
        return dieScale == 1 ? sealPx : static_cast<int>(std::lround(sealPx / dieScale));
    }
};

// The contour view is 133 x 133 with its centre at (66, 66).
inline constexpr int kViewSize = 133;
inline constexpr int kViewCentre = 66;

// A polyline takes at most this many vertices; slots 0 and N + 1 hold the
// wrap-around copies the frame builder writes.
inline constexpr int kMaxVertices = 999;
inline constexpr int kTraceSlots = 30001;

// The seal's outline in its three forms, all in seal pixels from the
// bitmap's centre (x right, y down).
struct ContourState {
    // Elliptic form.
    std::uint8_t isEllipse = 0;
    std::int32_t radiusXPx = 0;
    std::int32_t radiusYPx = 0;

    // Vertex form: vertex k in slot k, k = 1..vertexCount.
    // segmentGap[k] is 1 when segment k (vertex k to k + 1) is drawn with the
    // pen lifted: it carries neither frame nor points.
    std::int32_t vertexCount = 0;
    IndexedArray<std::int32_t, -1, 1000> vertexX;
    IndexedArray<std::int32_t, -1, 1000> vertexY;
    IndexedArray<std::int32_t, -1, 1000> segmentGap;

    // Traced points 0..traceLast (-1: none), with a direction code each in
    // quarter degrees.
    std::int32_t traceLast = -1;
    std::array<std::int32_t, kTraceSlots> traceX{};
    std::array<std::int32_t, kTraceSlots> traceY{};
    std::array<std::int32_t, kTraceSlots> traceDir{};

    ShapeCode kind = ShapeCode::Circle;       // kind of the contour traced
    ShapeCode shapeTool = ShapeCode::NoShape; // shape button last pressed

    // Copies vertex N - 1 before vertex 1 and vertex 2 after vertex N, the
    // neighbours of the closed outline's ends.
    void wrapEndNeighbours() {
        vertexX[0] = vertexX[vertexCount - 1];
        vertexY[0] = vertexY[vertexCount - 1];
        vertexX[vertexCount + 1] = vertexX[2];
        vertexY[vertexCount + 1] = vertexY[2];
    }

    [[nodiscard]] bool traceFull() const { return traceLast + 1 >= kTraceSlots; }
    // Appends a traced point; a full list ignores further points.
    void trace(std::int32_t x, std::int32_t y, std::int32_t dir) {
        if (traceFull()) return;
        ++traceLast;
        traceX[traceLast] = x;
        traceY[traceLast] = y;
        traceDir[traceLast] = dir;
    }
};

} // namespace orvello
