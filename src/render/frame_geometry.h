#pragma once

#include "platform/raster.h"

namespace orvello {

// A straight line y = m x + c, both in single precision as the frame's
// corners have always been computed.
struct LineCoef {
    float m = 0;
    float c = 0;
};

// The normal of the segment P1 -> P2 with length `length`, in whole pixels,
// pointing away from the seal centre as seen from P1 (a tie keeps it).
Point sidenormal(Point p1, Point p2, int length);

// The line through two points; a vertical one takes the slope dy / 0.5.
LineCoef linecoef(Point p1, Point p2);

// Where two lines cross, rounded half to even; parallel lines divide by 1e-5.
Point linecross(LineCoef line1, LineCoef line2);

} // namespace orvello
