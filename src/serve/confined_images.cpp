/*
 * Stands in front of another image reader and checks each request before passing it on. Requests
 * by path are resolved and compared with the data folder; bytes carried in a design are searched
 * for SVG references that lead out of the document. A refusal is thrown as a FileError, so the
 * wrapped reader is not called for it.
 */
#include "serve/confined_images.h"

#include "platform/user_error.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace orvello {

namespace {

// The closing slash makes the later prefix test stop at a whole folder name: without it, /data
// would also admit /database. When the path cannot be resolved, the folder is kept as given.
std::string canonicalFolder(const std::string& folder) {
    std::error_code ignored;
    const std::filesystem::path found = std::filesystem::weakly_canonical(folder, ignored);
    return (found.empty() ? std::filesystem::path(folder) : found).string() + "/";
}

// The cast to unsigned char matters: tolower is undefined for negative values other than EOF,
// which bytes above 127 would be where char is signed.
std::string lowered(std::string_view text) {
    std::string s(text);
    std::ranges::transform(s, s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// The reference that starts at `from` (after href= or url(), quotes and
// blanks skipped): whether it stays inside the document.
bool staysInside(const std::string& svg, std::size_t from) {
    while (from < svg.size() && (svg[from] == '"' || svg[from] == '\'' ||
                                 std::isspace(static_cast<unsigned char>(svg[from]))))
        ++from;
    // An empty or cut-off value matches neither form and so counts as leading outside. Comparing
    // at the very end of the text is allowed and does not throw.
    return svg.compare(from, 1, "#") == 0 || svg.compare(from, 5, "data:") == 0;
}

// As below, on text already lowered.
bool refersOutside(const std::string& svg) {
    for (const std::string marker : {"href", "url("}) {
        for (std::size_t at = svg.find(marker); at != std::string::npos;
             at = svg.find(marker, at + 1)) {
            std::size_t value = at + marker.size();
            // Finding "href" also catches xlink:href. Without an equals sign after it, it is no
            // attribute and the search goes on; "url(" is followed by its value directly.
            if (marker == "href") {
                while (value < svg.size() && std::isspace(static_cast<unsigned char>(svg[value])))
                    ++value;
                if (value >= svg.size() || svg[value] != '=') continue;
                ++value;
            }
            if (!staysInside(svg, value)) return true;
        }
    }
    return false;
}

} // namespace

bool svgRefersOutside(std::string_view text) {
    return refersOutside(lowered(text));
}

ConfinedImages::ConfinedImages(ImageReader& reader, const std::string& dataFolder)
    : reader_(reader), dataFolder_(canonicalFolder(dataFolder)) {}

void ConfinedImages::checkShipped(const std::string& path) const {
    std::error_code ignored;
    // Links and ".." are resolved before the comparison, so /data/../x is judged as /x. A path
    // that fails to resolve comes out empty, lacks the prefix and is refused.
    const std::string found = std::filesystem::weakly_canonical(path, ignored).string();
    if (!found.starts_with(dataFolder_))
        throw FileError("The picture \"" + path +
                            "\" is not in the design: send the design with its pictures inside "
                            "(.orvello).",
                        "Картинки «" + path +
                            "» нет в дизайне: пришлите дизайн с картинками внутри (.orvello).");
}

Bitmap ConfinedImages::read(const std::string& path) {
    checkShipped(path);
    return reader_.read(path);
}

std::vector<std::uint8_t> ConfinedImages::fileBytes(const std::string& path) {
    checkShipped(path);
    return reader_.fileBytes(path);
}

Bitmap ConfinedImages::decode(std::span<const std::uint8_t> bytes, const std::string& name) {
    // Whatever its name says: Qt's readers also know an SVG by its content.
    const std::string text = lowered({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    if (text.find("<svg") != std::string::npos && refersOutside(text))
        throw FileError("The picture \"" + name + "\" refers to files or addresses outside it.",
                        "Картинка «" + name + "» ссылается на файлы или адреса вне её.");
    // The reader gets the original bytes; the lowered copy serves only the search.
    return reader_.decode(bytes, name);
}

} // namespace orvello
