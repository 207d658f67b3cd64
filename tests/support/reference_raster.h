#pragma once

// Plain pixel-by-pixel versions of the raster primitives: slow and obvious,
// the yardstick the fast clipped ones are checked against.

#include "platform/raster.h"

#include <span>

namespace orvello::reference {

void copyRect(Bitmap& dst, int dx, int dy, const Bitmap& src, Rect from, CopyMode mode);
void stretchAnd(Bitmap& dst, Rect to, const Bitmap& src, Rect from);
void mergeMask(Bitmap& dst, int left, int top, const InkMask& mask, CopyMode mode, Colour ink);

struct Pen {
    Colour colour = kBlack;
    PenMode mode = PenMode::Copy;
    Colour brush = kWhite;
};

void line(Bitmap& b, const Pen& pen, int x0, int y0, int x1, int y1);
void rectangle(Bitmap& b, const Pen& pen, int x1, int y1, int x2, int y2);
void ellipse(Bitmap& b, const Pen& pen, int x1, int y1, int x2, int y2);
void polygon(Bitmap& b, const Pen& pen, std::span<const Point> points);
// The polygon's inside alone, without its outline.
void polygonInside(Bitmap& b, const Pen& pen, std::span<const Point> points);

} // namespace orvello::reference
