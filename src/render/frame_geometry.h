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
Point outwardNormal(Point p1, Point p2, int length);

// The line through two points; a vertical one takes the slope dy / 0.5.
LineCoef lineThrough(Point p1, Point p2);

// Where two lines cross, rounded half to even; parallel lines divide by 1e-5.
Point lineIntersection(LineCoef line1, LineCoef line2);

// Steps along the side P1 -> P2: 1.5 per pixel of its length, rounded.
int sideSteps(Point p1, Point p2);

// The side P1 -> P2 of a closed outline (P0 before it, P3 after) and its two
// neighbours, each moved along its normal of `length` away from the centre
// (direction +1) or towards it (-1); where the moved side meets the moved
// neighbours is a mitred corner. The frame and the ring paths share it.
struct MovedSide {
    Point normal;  // the side's own move
    LineCoef line; // the moved side's line
    Point start;   // its crossing with the moved previous side
    Point end;     // and with the moved next side
};
MovedSide moveSide(Point p0, Point p1, Point p2, Point p3, int length, int direction);

} // namespace orvello
