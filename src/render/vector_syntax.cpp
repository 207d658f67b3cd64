/*
 * Spells paths and colours in the syntax of SVG and PDF. One loop walks a path's verbs and points
 * for both formats, and a small table supplies the text that differs: SVG puts its letter before
 * the points, PDF its operator after them.
 */
#include "render/vector_syntax.h"

#include "platform/numbers.h"

#include <array>

namespace orvello {

namespace {

// How a path's verbs are spelled: before and after each verb's points.
struct PathSyntax {
    // Indexed by PathVerb's numeric value, so the order of entries must follow that enum.
    std::array<const char*, 4> before; // move, line, cubic, close
    std::array<const char*, 4> after;
};

constexpr PathSyntax kSvgSyntax{{"M", "L", "C", "Z"}, {"", "", "", ""}};
constexpr PathSyntax kPdfSyntax{{"", "", "", ""}, {" m\n", " l\n", " c\n", "h\n"}};

void appendPath(std::string& out, const VectorPath& path, const PathSyntax& syntax) {
    // Runs on across verbs, since they share one list of points; the list must hold as many as the
    // verbs take together.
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

} // namespace

void appendSvgPath(std::string& out, const VectorPath& path) {
    appendPath(out, path, kSvgSyntax);
}

void appendPdfPath(std::string& out, const VectorPath& path) {
    appendPath(out, path, kPdfSyntax);
}

std::string svgColour(Colour c) {
    constexpr const char* kHex = "0123456789abcdef";
    std::string text = "#";
    // Red sits in the lowest byte, so shifts run upwards: 0x00332211 gives #112233.
    for (const int shift : {0, 8, 16})
        text += {kHex[(c >> (shift + 4)) & 0xF], kHex[(c >> shift) & 0xF]};
    return text;
}

std::string pdfColour(Colour c, const char* op) {
    std::string text;
    // Each byte becomes a share of 255 with three decimals: 128 gives 0.502.
    for (const int shift : {0, 8, 16})
        text += fixedPoint(((c >> shift) & 0xFF) / 255.0, 3) + " ";
    return text + op + "\n";
}

} // namespace orvello
