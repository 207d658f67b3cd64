/*
 * Writes a sheet layout as PDF bytes and as SVG text. Both writers walk the copies once, adding
 * the die drawings while they collect cut outlines and labels in strings of their own, because
 * each kind goes into a separate layer. The layers then follow in the order dies, cuts if wanted,
 * labels, so later ones lie on top. Lengths stay in millimetres with y down, and the PDF's page
 * matrix or the SVG's viewBox turns them into the page's true size.
 */
#include "platform/numbers.h"
#include "platform/pdf_writer.h"
#include "render/vector_syntax.h"
#include "sheet/sheet_files.h"

namespace orvello {

namespace {

constexpr double kPointsPerMm = 72 / 25.4;
// The width laser drivers take for a cutting line: a thousandth of an inch.
constexpr double kHairlineMm = 0.025;
// Red sits in the lowest byte of a Colour and blue in the highest, the reverse of a web colour's
// order.
constexpr Colour kCutColour = 0x0000FF;   // red
constexpr Colour kLabelColour = 0xFF0000; // blue

Colour paperOf(const SheetLayout& sheet) {
    return sheet.negative ? kBlack : kWhite;
}

// A paper shape is painted in the background's colour over the ink before it, not cut out of it,
// so the order of a die's shapes matters. On a negative sheet paper is black and ink white.
Colour fillOf(const DrawnShape& shape, const SheetLayout& sheet) {
    if (shape.paper) return paperOf(sheet);
    return sheet.negative ? kWhite : kBlack;
}

// No points give an empty path, which is left unclosed.
VectorPath polygonPath(const std::vector<PointF>& points) {
    VectorPath path;
    for (const PointF p : points)
        path.empty() ? path.moveTo(p) : path.lineTo(p);
    if (!path.empty()) path.close();
    return path;
}

std::string mm(double value) {
    return fixedPoint(value, 4);
}

// --- PDF -------------------------------------------------------------------

// A die's shapes in its drawing's units, y down, clipped to its square.
std::string formContent(const SheetDie& die, const SheetLayout& sheet) {
    std::string content;
    for (const DrawnShape& shape : die.shapes) {
        content += pdfColour(fillOf(shape, sheet));
        appendPdfPath(content, shape.path);
        // "f*" fills by the even-odd rule, "f" by the nonzero winding rule; the wrong one would
        // fill or open the holes.
        content += shape.path.evenOdd ? "f*\n" : "f\n";
    }
    return content;
}

std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// The page's millimetres from its top-left corner, y down, as points.
std::string pageMatrix(const SheetLayout& sheet) {
    // PDF counts y upwards from the bottom, hence the negative scale and the shift by the page's
    // height. On A4 the shift is 841.8898 points, so y = 0 lands at the top and y = 297 at 0. The
    // scale has more decimals than the lengths because its error grows with the distance.
    return fixedPoint(kPointsPerMm, 8) + " 0 0 " + fixedPoint(-kPointsPerMm, 8) + " 0 " +
           mm(sheet.size.heightMm * kPointsPerMm) + " cm\n";
}

std::string pageContent(const SheetLayout& sheet, int page) {
    std::string content = "q\n" + pageMatrix(sheet);
    // Only a negative sheet needs a ground painted; otherwise the page itself is the white.
    if (sheet.negative)
        content += pdfColour(kBlack) + "0 0 " + mm(sheet.size.widthMm) + " " +
                   mm(sheet.size.heightMm) + " re f\n";
    std::string cuts;
    std::string labels;
    for (const SheetCopy& copy : sheet.copies) {
        if (copy.page != page) continue;
        const SheetDie& die = sheet.dies[copy.die];
        const DrawingPlacement& at = die.placed;
        // The matrix takes drawing units to the box's millimetres and on to the copy's place in
        // one step: with a = 0.01, e = 1 and a copy at 5 mm, unit 1000 lands at 16 mm. The q and Q
        // around it keep one copy's matrix from adding to the next.
        content += "q " + fixedPoint(at.a, 8) + " 0 0 " + fixedPoint(at.d, 8) + " " +
                   mm(at.e + copy.xMm) + " " + mm(at.f + copy.yMm) + " cm /D" +
                   std::to_string(copy.die) + " Do Q\n";
        // Cut outlines and labels are already in the box's millimetres, so they need only a shift.
        const std::string box = "q 1 0 0 1 " + mm(copy.xMm) + " " + mm(copy.yMm) + " cm\n";
        cuts += box;
        appendPdfPath(cuts, polygonPath(die.cut));
        cuts += "S Q\n";
        labels += box;
        appendPdfPath(labels, die.label);
        labels += "f Q\n";
    }
    // The colour and line width are set once, ahead of the outlines; each copy's own q and Q
    // return to them. "RG" sets the stroke's colour, as outlines are stroked and not filled. The
    // name /cut must match the page's /Properties entry in sheetPdf.
    if (sheet.cut)
        content += "/OC /cut BDC q\n" + pdfColour(kCutColour, "RG") + mm(kHairlineMm) + " w\n" +
                   cuts + "Q EMC\n";
    content += "/OC /labels BDC q\n" + pdfColour(kLabelColour) + labels + "Q EMC\n";
    return content + "Q\n";
}

} // namespace

std::vector<std::uint8_t> sheetPdf(const SheetLayout& sheet) {
    // 1 catalogue, 2 page tree, 3 and 4 the layers, then a form per die,
    // then each page and its content, then the document's information.
    constexpr int kCutLayer = 3;
    constexpr int kLabelLayer = 4;
    // The numbers are worked out ahead because objects refer to later ones. With 2 dies and 3
    // pages the forms are 5 and 6, the pages 7, 9 and 11, their contents 8, 10 and 12, and the
    // information 13.
    const int firstForm = 5;
    const int firstPage = firstForm + static_cast<int>(sheet.dies.size());
    const int info = firstPage + 2 * sheet.pages;
    const auto ref = [](int object) { return std::to_string(object) + " 0 R"; };
    const std::string layers = "[" + ref(kCutLayer) + " " + ref(kLabelLayer) + "]";
    PdfWriter pdf("1.5");
    // Optional content, the PDF's layers, needs version 1.5. Both layers are listed for the viewer
    // and start switched on.
    pdf.object(1, "<< /Type /Catalog /Pages 2 0 R /OCProperties << /OCGs " + layers +
                      " /D << /Order " + layers + " /ON " + layers + " >> >> >>");
    std::string kids;
    for (int page = 0; page < sheet.pages; ++page)
        kids += (page == 0 ? "" : " ") + ref(firstPage + 2 * page);
    pdf.object(2, "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(sheet.pages) +
                      " >>");
    pdf.object(kCutLayer, "<< /Type /OCG /Name (cut) >>");
    pdf.object(kLabelLayer, "<< /Type /OCG /Name (labels) >>");
    std::string forms;
    for (std::size_t i = 0; i < sheet.dies.size(); ++i) {
        const SheetDie& die = sheet.dies[i];
        const int number = firstForm + static_cast<int>(i);
        const std::string side = std::to_string(die.units);
        // The form's /BBox is what clips the drawing to its square; formContent writes no clip
        // itself.
        pdf.streamObject(number,
                         "/Type /XObject /Subtype /Form /BBox [0 0 " + side + " " + side + "]",
                         bytesOf(formContent(die, sheet)));
        // These names must be the ones pageContent draws by, /D and the die's index. Each page
        // gets the full list, whichever dies lie on it.
        forms += "/D" + std::to_string(i) + " " + ref(number) + " ";
    }
    const std::string box = "[0 0 " + mm(sheet.size.widthMm * kPointsPerMm) + " " +
                            mm(sheet.size.heightMm * kPointsPerMm) + "]";
    for (int page = 0; page < sheet.pages; ++page) {
        const int number = firstPage + 2 * page;
        pdf.object(number, "<< /Type /Page /Parent 2 0 R /MediaBox " + box +
                               " /Resources << /XObject << " + forms + ">> /Properties << /cut " +
                               ref(kCutLayer) + " /labels " + ref(kLabelLayer) +
                               " >> >> /Contents " + ref(number + 1) + " >>");
        pdf.streamObject(number + 1, "", bytesOf(pageContent(sheet, page)));
    }
    pdf.object(info, "<< /Title (Production sheet) /Creator (Orvello) /Producer (Orvello) >>");
    return pdf.finish(1, info);
}

// --- SVG -------------------------------------------------------------------

std::string sheetSvg(const SheetLayout& sheet) {
    // The viewBox repeats the millimetre size as bare numbers, which makes one SVG unit one
    // millimetre.
    const std::string w = mm(sheet.size.widthMm);
    const std::string h = mm(sheet.size.heightMm);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" "
                      "xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\" "
                      "version=\"1.1\" width=\"" +
                      w + "mm\" height=\"" + h + "mm\" viewBox=\"0 0 " + w + " " + h +
                      "\">\n<defs>";
    for (std::size_t i = 0; i < sheet.dies.size(); ++i) {
        const std::string side = std::to_string(sheet.dies[i].units);
        // An SVG group does not clip by itself as a PDF form does. The rectangle is in the
        // drawing's units, since a clip path is read in the coordinates of the group using it,
        // after that group's transform.
        svg += "<clipPath id=\"seal" + std::to_string(i) + "\"><rect width=\"" + side +
               "\" height=\"" + side + "\"/></clipPath>";
    }
    svg += "</defs>\n<rect width=\"" + w + "\" height=\"" + h + "\" fill=\"" +
           svgColour(paperOf(sheet)) + "\"/>\n";
    // Gives only the opening tag; the closing ones are added where the layers are joined at the
    // end.
    const auto layer = [](const char* name, const std::string& attributes) {
        return std::string("<g id=\"") + name +
               "\" inkscape:groupmode=\"layer\" inkscape:label=\"" + name + "\"" + attributes +
               ">\n";
    };
    // Each die's paths are written once and repeated for its copies.
    std::vector<std::string> paths(sheet.dies.size());
    for (std::size_t i = 0; i < sheet.dies.size(); ++i)
        for (const DrawnShape& shape : sheet.dies[i].shapes) {
            paths[i] += "<path fill=\"" + svgColour(fillOf(shape, sheet)) +
                        (shape.path.evenOdd ? "\" fill-rule=\"evenodd\" d=\"" : "\" d=\"");
            appendSvgPath(paths[i], shape.path);
            paths[i] += "\"/>\n";
        }
    std::string dies = layer("dies", "");
    std::string cuts = layer("cut", " fill=\"none\" stroke=\"" + svgColour(kCutColour) +
                                        "\" stroke-width=\"" + mm(kHairlineMm) + "\"");
    std::string labels = layer("labels", " fill=\"" + svgColour(kLabelColour) + "\"");
    for (const SheetCopy& copy : sheet.copies) {
        if (copy.page != 0) continue;
        const SheetDie& die = sheet.dies[copy.die];
        const DrawingPlacement& at = die.placed;
        // The same placing as in pageContent: the die's own scale and offset, then the copy's
        // position.
        dies += "<g transform=\"matrix(" + fixedPoint(at.a, 8) + " 0 0 " + fixedPoint(at.d, 8) +
                " " + mm(at.e + copy.xMm) + " " + mm(at.f + copy.yMm) +
                ")\" clip-path=\"url(#seal" + std::to_string(copy.die) + ")\">\n" +
                paths[copy.die] + "</g>\n";
        const std::string box =
            "<path transform=\"translate(" + mm(copy.xMm) + " " + mm(copy.yMm) + ")\" d=\"";
        cuts += box;
        appendSvgPath(cuts, polygonPath(die.cut));
        cuts += "\"/>\n";
        labels += box;
        appendSvgPath(labels, die.label);
        labels += "\"/>\n";
    }
    svg += dies + "</g>\n";
    // Without cut outlines the whole string is dropped, its opening tag included, so the groups
    // stay balanced.
    if (sheet.cut) svg += cuts + "</g>\n";
    return svg + labels + "</g>\n</svg>\n";
}

} // namespace orvello
