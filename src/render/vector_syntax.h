#pragma once

#include "platform/bitmap.h"
#include "platform/vector_path.h"

#include <string>

namespace orvello {

// A path's points as SVG path data ("M1 2L3 4Z"), two decimals each: a
// hundredth of a drawing unit is far below any die's dot.
void appendSvgPath(std::string& out, const VectorPath& path);

// The same as PDF path operators ("1 2 m\n3 4 l\nh\n"); painting is left to
// the caller.
void appendPdfPath(std::string& out, const VectorPath& path);

// A 0x00BBGGRR colour as SVG's #rrggbb.
std::string svgColour(Colour c);

// The same as PDF's fill ("rg") or stroke ("RG") colour operator.
std::string pdfColour(Colour c, const char* op = "rg");

} // namespace orvello
