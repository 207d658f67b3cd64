/*
 * Builds complete one-page PDFs in memory. Both builders write the three page objects first and
 * the rest in rising order, because PdfWriter ties an object's number to its place in the
 * sequence. The page refers to its content stream by a number that is written only afterwards. The
 * path page passes the caller's drawing on unchanged, while the picture page adds an image and a
 * short stream that draws it.
 */
#include "platform/pdf_page.h"

#include "platform/numbers.h"
#include "platform/pdf_writer.h"

#include <string>

namespace orvello {

namespace {

// A length in points for the page's boxes and matrix: four decimals keep
// a die to well under a hundredth of a millimetre.
std::string points(double pt) {
    return fixedPoint(pt, 4);
}

std::vector<std::uint8_t> bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

// Objects 1 to 3: the catalogue, the page tree and its one page.
void pageTree(PdfWriter& pdf, double widthPt, double heightPt, const std::string& resources,
              int contents) {
    pdf.object(1, "<< /Type /Catalog /Pages 2 0 R >>");
    pdf.object(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    // `contents` has to be the number the caller then gives its content stream.
    pdf.object(3, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + points(widthPt) + " " +
                      points(heightPt) + "] /Resources << " + resources + " >> /Contents " +
                      std::to_string(contents) + " 0 R >>");
}

} // namespace

std::vector<std::uint8_t> onePathPagePdf(double widthPt, double heightPt,
                                         std::string_view content) {
    PdfWriter pdf;
    pageTree(pdf, widthPt, heightPt, "", 4);
    pdf.streamObject(4, "", bytesOf(content));
    pdf.object(5, "<< /Creator (Orvello) /Producer (Orvello) >>");
    return pdf.finish(1, 5);
}

std::vector<std::uint8_t> onePicturePdf(double widthPt, double heightPt,
                                        const GreyPicture& picture) {
    const std::string w = points(widthPt);
    const std::string h = points(heightPt);
    PdfWriter pdf;
    pageTree(pdf, widthPt, heightPt, "/XObject << /Die 4 0 R >>", 5);
    // The data arrives already compressed, so the filter is only declared here.
    pdf.streamObject(4,
                     "/Type /XObject /Subtype /Image /Width " + std::to_string(picture.width) +
                         " /Height " + std::to_string(picture.height) +
                         " /ColorSpace /DeviceGray /BitsPerComponent " +
                         std::to_string(picture.bits) +
                         " /Interpolate false"
                         " /Filter /FlateDecode",
                     picture.deflated);
    // PDF draws an image in a unit square, so the matrix stretches it to w by h from the page's
    // lower left corner. /Die has to match the name in the resources.
    const std::string draw = "q " + w + " 0 0 " + h + " 0 0 cm /Die Do Q";
    pdf.streamObject(5, "", bytesOf(draw));
    pdf.object(6, "<< /Creator (Orvello) /Producer (Orvello) >>");
    return pdf.finish(1, 6);
}

} // namespace orvello
