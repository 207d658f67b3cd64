#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace orvello {

// Writes a PDF file object by object. Objects are numbered 1, 2, ... and
// must be written in that order: the cross-reference table lists them so.
class PdfWriter {
public:
    // "1.4"; optional content (layers) needs "1.5".
    explicit PdfWriter(const char* version = "1.4");

    void object(int number, const std::string& body);
    void streamObject(int number, const std::string& dictionary,
                      std::span<const std::uint8_t> data);
    // The file, its trailer naming the catalogue `root` and the `info`
    // dictionary.
    std::vector<std::uint8_t> finish(int root, int info);

private:
    void begin(int number);
    void text(const std::string& s) { out_.insert(out_.end(), s.begin(), s.end()); }

    std::vector<std::uint8_t> out_;
    std::vector<std::size_t> offsets_;
};

} // namespace orvello
