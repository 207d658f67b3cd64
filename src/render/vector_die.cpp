/*
 * Turns a list of drawn shapes into one page of text, SVG or PDF, painted in list order over a
 * paper-coloured rectangle. Both writers take the same placement in millimetres and the same
 * choice of fill, so the two formats agree; the PDF writer then converts to points and turns the y
 * axis over. Path data and colour operators come from the vector syntax functions, and the shapes
 * themselves stay in drawing units under one matrix.
 */
#include "render/vector_die.h"

#include "platform/numbers.h"
#include "platform/pdf_page.h"
#include "render/vector_syntax.h"

namespace orvello {

namespace {

constexpr double kPointsPerMm = 72 / 25.4;

// Drawing units to page millimetres (y down): x' = a x + e, y' = d y + f.
struct Placement {
    double a, d, e, f;
};

Placement placed(int sealUnits, const VectorPage& page) {
    // One scale serves both axes, so sealUnits must be above zero. With a 40 mm seal of 1000 units
    // and a 5 mm margin, s is 0.04; mirrored, x = 0 lands at 45 mm and x = 1000 at 5 mm, within
    // the same square as unmirrored.
    const double s = page.sealMm / sealUnits;
    return page.mirror ? Placement{-s, s, page.marginMm + page.sealMm, page.marginMm}
                       : Placement{s, s, page.marginMm, page.marginMm};
}

Colour paperOf(const VectorPage& page) {
    return page.negative ? kBlack : kWhite;
}

// Ink on white paper, or white on black.
Colour fillOf(const DrawnShape& shape, const VectorPage& page) {
    if (shape.paper) return paperOf(page);
    return page.negative ? kWhite : page.ink;
}

} // namespace

std::string svgDie(int sealUnits, const std::vector<DrawnShape>& shapes, const VectorPage& page) {
    const std::string side = fixedPoint(page.sideMm(), 4);
    const std::string units = std::to_string(sealUnits);
    const Placement at = placed(sealUnits, page);
    // The scale keeps eight decimals because it multiplies every coordinate and its rounding grows
    // with them; the offsets are added once, so four do. The clip is in drawing units, as it
    // applies inside the group's matrix.
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
                      side + "mm\" height=\"" + side + "mm\" viewBox=\"0 0 " + side + " " + side +
                      "\">\n<defs><clipPath id=\"seal\"><rect width=\"" + units + "\" height=\"" +
                      units + "\"/></clipPath></defs>\n<rect width=\"" + side + "\" height=\"" +
                      side + "\" fill=\"" + svgColour(paperOf(page)) + "\"/>\n" +
                      "<g transform=\"matrix(" + fixedPoint(at.a, 8) + " 0 0 " +
                      fixedPoint(at.d, 8) + " " + fixedPoint(at.e, 4) + " " + fixedPoint(at.f, 4) +
                      ")\" clip-path=\"url(#seal)\">\n";
    // Order matters: a shape in the paper's colour covers only what was painted before it.
    for (const DrawnShape& shape : shapes) {
        svg += "<path";
        if (shape.ring != 0) svg += " class=\"glyph ring" + std::to_string(shape.ring) + "\"";
        svg += " fill=\"";
        svg += svgColour(fillOf(shape, page));
        svg += shape.path.evenOdd ? "\" fill-rule=\"evenodd\" d=\"" : "\" d=\"";
        appendSvgPath(svg, shape.path);
        svg += "\"/>\n";
    }
    svg += "</g>\n</svg>\n";
    return svg;
}

std::vector<std::uint8_t> pdfDie(int sealUnits, const std::vector<DrawnShape>& shapes,
                                 const VectorPage& page) {
    const double sidePt = page.sideMm() * kPointsPerMm;
    const Placement at = placed(sealUnits, page);
    // PDF's y runs upwards from the page's foot.
    const std::string pt = fixedPoint(sidePt, 4);
    // The background is painted before q, still in page points; the matrix and clip after it last
    // until Q. Negating d and taking f from the page height flips y: with a 25.4 mm seal and no
    // margin, y = 0 goes to 72 pt and the last unit to 0.
    std::string content =
        pdfColour(paperOf(page)) + ("0 0 " + pt + " " + pt) + " re f\nq\n" +
        fixedPoint(at.a * kPointsPerMm, 8) + " 0 0 " + fixedPoint(-at.d * kPointsPerMm, 8) + " " +
        fixedPoint(at.e * kPointsPerMm, 4) + " " + fixedPoint(sidePt - at.f * kPointsPerMm, 4) +
        " cm\n0 0 " + std::to_string(sealUnits) + " " + std::to_string(sealUnits) + " re W n\n";
    for (const DrawnShape& shape : shapes) {
        content += pdfColour(fillOf(shape, page));
        appendPdfPath(content, shape.path);
        // The path operators do not paint, so each path ends here, by the even-odd rule (f*) or
        // the nonzero one (f), as in the SVG.
        content += shape.path.evenOdd ? "f*\n" : "f\n";
    }
    content += "Q\n";
    return onePathPagePdf(sidePt, sidePt, content);
}

} // namespace orvello
