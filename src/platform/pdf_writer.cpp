/*
 * Appends objects to one byte buffer and notes where each began, so that finish can write the
 * cross-reference table. Call finish once and last, as it moves the buffer out.
 */
#include "platform/pdf_writer.h"

#include <cstdio>

namespace orvello {

PdfWriter::PdfWriter(const char* version) {
    // The bytes above 127 mark the file as binary for transfer tools.
    text(std::string("%PDF-") + version + "\n%\xE2\xE3\xCF\xD3\n");
}

void PdfWriter::object(int number, const std::string& body) {
    begin(number);
    text(body + "\nendobj\n");
}

void PdfWriter::streamObject(int number, const std::string& dictionary,
                             std::span<const std::uint8_t> data) {
    begin(number);
    text("<< " + dictionary + " /Length " + std::to_string(data.size()) + " >>\nstream\n");
    out_.insert(out_.end(), data.begin(), data.end());
    text("\nendstream\nendobj\n");
}

std::vector<std::uint8_t> PdfWriter::finish(int root, int info) {
    const std::size_t xref = out_.size();
    // The count includes object 0, the head of the free list.
    text("xref\n0 " + std::to_string(offsets_.size() + 1) + "\n0000000000 65535 f \n");
    for (const std::size_t at : offsets_) {
        char entry[24];
        // Each entry has to be exactly 20 bytes, the space before the newline included.
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", at);
        text(entry);
    }
    text("trailer\n<< /Size " + std::to_string(offsets_.size() + 1) + " /Root " +
         std::to_string(root) + " 0 R /Info " + std::to_string(info) + " 0 R >>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n");
    return std::move(out_);
}

void PdfWriter::begin(int number) {
    offsets_.push_back(out_.size());
    text(std::to_string(number) + " 0 obj\n");
}

} // namespace orvello
