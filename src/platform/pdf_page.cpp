#include "platform/pdf_page.h"

#include "platform/numbers.h"

#include <cstdio>
#include <string>

namespace orvello {

namespace {

// A length in points for the page's boxes and matrix: four decimals keep
// a die to well under a hundredth of a millimetre.
std::string points(double pt) {
    return fixedPoint(pt, 4);
}

class PdfWriter {
public:
    PdfWriter() { text("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n"); }

    void object(int number, const std::string& body) {
        begin(number);
        text(body + "\nendobj\n");
    }
    void streamObject(int number, const std::string& dictionary,
                      std::span<const std::uint8_t> data) {
        begin(number);
        text("<< " + dictionary + " /Length " + std::to_string(data.size()) + " >>\nstream\n");
        out_.insert(out_.end(), data.begin(), data.end());
        text("\nendstream\nendobj\n");
    }
    std::vector<std::uint8_t> finish(int root, int info) {
        const std::size_t xref = out_.size();
        text("xref\n0 " + std::to_string(offsets_.size() + 1) + "\n0000000000 65535 f \n");
        for (const std::size_t at : offsets_) {
            char entry[24];
            std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", at);
            text(entry);
        }
        text("trailer\n<< /Size " + std::to_string(offsets_.size() + 1) + " /Root " +
             std::to_string(root) + " 0 R /Info " + std::to_string(info) + " 0 R >>\nstartxref\n" +
             std::to_string(xref) + "\n%%EOF\n");
        return std::move(out_);
    }

private:
    // Objects are numbered 1, 2, ... in the order they are written.
    void begin(int number) {
        offsets_.push_back(out_.size());
        text(std::to_string(number) + " 0 obj\n");
    }
    void text(const std::string& s) { out_.insert(out_.end(), s.begin(), s.end()); }

    std::vector<std::uint8_t> out_;
    std::vector<std::size_t> offsets_;
};

std::vector<std::uint8_t> bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

// Objects 1 to 3: the catalogue, the page tree and its one page.
void pageTree(PdfWriter& pdf, double widthPt, double heightPt, const std::string& resources,
              int contents) {
    pdf.object(1, "<< /Type /Catalog /Pages 2 0 R >>");
    pdf.object(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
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
    pdf.streamObject(4,
                     "/Type /XObject /Subtype /Image /Width " + std::to_string(picture.width) +
                         " /Height " + std::to_string(picture.height) +
                         " /ColorSpace /DeviceGray /BitsPerComponent " +
                         std::to_string(picture.bits) +
                         " /Interpolate false"
                         " /Filter /FlateDecode",
                     picture.deflated);
    const std::string draw = "q " + w + " 0 0 " + h + " 0 0 cm /Die Do Q";
    pdf.streamObject(5, "", bytesOf(draw));
    pdf.object(6, "<< /Creator (Orvello) /Producer (Orvello) >>");
    return pdf.finish(1, 6);
}

} // namespace orvello
