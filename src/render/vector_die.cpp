#include "render/vector_die.h"

#include "platform/numbers.h"
#include "platform/pdf_page.h"

#include <array>

namespace orvello {

namespace {

constexpr double kPointsPerMm = 72 / 25.4;

// How a path's verbs are spelled: before and after each verb's points.
struct PathSyntax {
    std::array<const char*, 4> before; // move, line, cubic, close
    std::array<const char*, 4> after;
};

constexpr PathSyntax kSvgSyntax{{"M", "L", "C", "Z"}, {"", "", "", ""}};
constexpr PathSyntax kPdfSyntax{{"", "", "", ""}, {" m\n", " l\n", " c\n", "h\n"}};

// The path's points in drawing units; a hundredth of a unit is far below
// any die's dot.
void appendPath(std::string& out, const VectorPath& path, const PathSyntax& syntax) {
    std::size_t point = 0;
    for (const PathVerb verb : path.verbs) {
        const auto v = static_cast<std::size_t>(verb);
        out += syntax.before[v];
        const std::size_t count = verb == PathVerb::Cubic ? 3 : verb == PathVerb::Close ? 0 : 1;
        for (std::size_t i = 0; i < count; ++i, ++point) {
            if (i > 0) out += ' ';
            out += fixedPoint(path.points[point].x, 2) + " " + fixedPoint(path.points[point].y, 2);
        }
        out += syntax.after[v];
    }
}

// Drawing units to page millimetres (y down): x' = a x + e, y' = d y + f.
struct Placement {
    double a, d, e, f;
};

Placement placed(int sealUnits, const VectorPage& page) {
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

// A 0x00BBGGRR colour as SVG's #rrggbb.
std::string svgColour(Colour c) {
    constexpr const char* kHex = "0123456789abcdef";
    std::string text = "#";
    for (const int shift : {0, 8, 16})
        text += {kHex[(c >> (shift + 4)) & 0xF], kHex[(c >> shift) & 0xF]};
    return text;
}

// The same as PDF's fill colour operator.
std::string pdfColour(Colour c) {
    std::string text;
    for (const int shift : {0, 8, 16})
        text += fixedPoint(((c >> shift) & 0xFF) / 255.0, 3) + " ";
    return text + "rg\n";
}

} // namespace

std::string svgDie(int sealUnits, const std::vector<DrawnShape>& shapes, const VectorPage& page) {
    const std::string side = fixedPoint(page.sideMm(), 4);
    const std::string units = std::to_string(sealUnits);
    const Placement at = placed(sealUnits, page);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
                      side + "mm\" height=\"" + side + "mm\" viewBox=\"0 0 " + side + " " + side +
                      "\">\n<defs><clipPath id=\"seal\"><rect width=\"" + units + "\" height=\"" +
                      units + "\"/></clipPath></defs>\n<rect width=\"" + side + "\" height=\"" +
                      side + "\" fill=\"" + svgColour(paperOf(page)) + "\"/>\n" +
                      "<g transform=\"matrix(" + fixedPoint(at.a, 8) + " 0 0 " +
                      fixedPoint(at.d, 8) + " " + fixedPoint(at.e, 4) + " " + fixedPoint(at.f, 4) +
                      ")\" clip-path=\"url(#seal)\">\n";
    for (const DrawnShape& shape : shapes) {
        svg += "<path";
        if (shape.ring != 0) svg += " class=\"glyph ring" + std::to_string(shape.ring) + "\"";
        svg += " fill=\"";
        svg += svgColour(fillOf(shape, page));
        svg += shape.path.evenOdd ? "\" fill-rule=\"evenodd\" d=\"" : "\" d=\"";
        appendPath(svg, shape.path, kSvgSyntax);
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
    std::string content =
        pdfColour(paperOf(page)) + ("0 0 " + pt + " " + pt) + " re f\nq\n" +
        fixedPoint(at.a * kPointsPerMm, 8) + " 0 0 " + fixedPoint(-at.d * kPointsPerMm, 8) + " " +
        fixedPoint(at.e * kPointsPerMm, 4) + " " + fixedPoint(sidePt - at.f * kPointsPerMm, 4) +
        " cm\n0 0 " + std::to_string(sealUnits) + " " + std::to_string(sealUnits) + " re W n\n";
    for (const DrawnShape& shape : shapes) {
        content += pdfColour(fillOf(shape, page));
        appendPath(content, shape.path, kPdfSyntax);
        content += shape.path.evenOdd ? "f*\n" : "f\n";
    }
    content += "Q\n";
    return onePathPagePdf(sidePt, sidePt, content);
}

} // namespace orvello
