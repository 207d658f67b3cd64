/*
 * Turns a design into an indented JSON document and back, and chooses between that form and .o70
 * on reading. The templates from ring to designValues walk the fields for both directions: a
 * JsonWriter fills the document, a JsonReader takes values out, checks them and throws
 * DesignFileError with the field's path. Reading checks the version first, then walks the values,
 * the outline view and the finishing steps, and keeps a trimmed document in readDocument. Writing
 * starts from that document, so unknown fields around the known ones survive a load and save. The
 * readChecked functions add the reach check.
 */
#include "paramfile/orvello_codec.h"

#include "paramfile/base64.h"
#include "paramfile/control_order.h"
#include "platform/file_io.h"
#include "platform/image_reader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>

namespace orvello {

namespace {

using Json = nlohmann::ordered_json;

// Written as the "format" field and compared by checkVersion, so a changed text would make
// existing documents unreadable.
constexpr const char* kFormatName = "orvello design";
// The text of a Mersenne twister's state: 625 numbers below 2^32.
constexpr std::size_t kMaxRandomStateBytes = 625 * 11;

// The integer kinds the .o70 file stores a value in; the same limits hold
// here, so every design converts to .o70 and back unchanged.
struct Bounds {
    // 64 bits hold the ends of each kind below, including 65535 for kHalf. The lowest end must be
    // zero or less, because JsonReader::integerIn compares a non-negative number with the highest
    // end only.
    std::int64_t lowest;
    std::int64_t highest;
};
template <class T> constexpr Bounds bounds() {
    return {std::numeric_limits<T>::min(), std::numeric_limits<T>::max()};
}
constexpr Bounds kShort = bounds<std::int16_t>();
constexpr Bounds kInt = bounds<std::int32_t>();
constexpr Bounds kByte = bounds<std::uint8_t>();
constexpr Bounds kHalf = bounds<std::uint16_t>();

// A place in the document, and its name for messages ("rings[3].upper.text").
struct Node {
    // A reference into the document, not a copy. ordered_json keeps an object's members in a
    // vector, so adding a key to an object can move its other members: finish with one member's
    // Node before asking the writer for the next new member of the same object.
    Json& json;
    std::string path;
};

// The root has an empty path, so its fields are named by the key alone: "rings" at the root, but
// "rings[1]" and "upper" give "rings[1].upper".
std::string child(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

// Both directions walk the same fields: a writer's methods put values into
// the document, a reader's take them out and check them. Each field's name
// and kind is written down once.
class JsonWriter {
public:
    // An object already in the kept document is reused with its unknown fields; a missing one, or
    // a value of another kind, becomes an empty object. The path stays empty because the writer
    // refuses nothing and so names no field.
    Node object(Node& n, std::string_view key) {
        Json& j = n.json[std::string(key)];
        if (!j.is_object()) j = Json::object();
        return {j, {}};
    }
    // An array of `count` objects; those read with it keep their other fields.
    Node element(Node& list, std::size_t i, std::size_t count) {
        // A list of another length is dropped whole, together with any unknown fields in its
        // elements, since they can no longer be matched by position.
        if (!list.json.is_array() || list.json.size() != count) list.json = Json::array();
        // The first call fills the list to its full length, so later calls add nothing and the
        // returned reference is not moved by them.
        while (list.json.size() < count)
            list.json.push_back(Json::object());
        return {list.json[i], {}};
    }
    Node list(Node& n, std::string_view key) { return {n.json[std::string(key)], {}}; }
    // The bounds are taken only so that one call serves both directions; the writer does not check
    // them. A value outside them would be written here and refused when the document is read
    // again.
    template <class T> void integer(Node& n, std::string_view key, const T& v, Bounds) {
        n.json[std::string(key)] = static_cast<std::int64_t>(v);
    }
    // A field later versions added: written always.
    template <class T>
    void integerOr(Node& n, std::string_view key, const T& v, Bounds b, const T& /*absent*/) {
        integer(n, key, v, b);
    }
    void number(Node& n, std::string_view key, const double& v) { n.json[std::string(key)] = v; }
    void flag(Node& n, std::string_view key, const bool& v) { n.json[std::string(key)] = v; }
    void text(Node& n, std::string_view key, const std::string& utf8) {
        n.json[std::string(key)] = utf8;
    }
    void bytes(Node& n, std::string_view key, const std::vector<std::uint8_t>& b, std::size_t) {
        n.json[std::string(key)] = toBase64(b);
    }
    // No value removes the field, so that one left in the kept document cannot come back. The
    // reader takes a missing field as no value.
    void optionalHalf(Node& n, std::string_view key, const std::optional<std::uint16_t>& v) {
        if (v)
            n.json[std::string(key)] = *v;
        else
            n.json.erase(std::string(key));
    }
    void integers(Node& n, std::string_view key, const std::vector<std::int32_t>& v, std::size_t) {
        n.json[std::string(key)] = v;
    }
};

// Each method looks a field up by name, so the order of fields in a document does not matter and
// unknown ones are passed over. Values are set as the walk goes, so after a throw the design being
// filled is incomplete and must be dropped.
class JsonReader {
public:
    Node object(Node& n, std::string_view key) {
        Node field = member(n, key);
        if (!field.json.is_object()) refuse(field.path, "an object", "объект");
        return field;
    }
    Node element(Node& list, std::size_t i, std::size_t count) {
        if (!list.json.is_array() || list.json.size() != count)
            refuse(list.path, "a list of " + std::to_string(count),
                   "список из " + std::to_string(count));
        // Places are counted from 1 in messages, so index 0 of "rings" is reported as "rings[1]".
        Node e{list.json[i], list.path + "[" + std::to_string(i + 1) + "]"};
        if (!e.json.is_object()) refuse(e.path, "an object", "объект");
        return e;
    }
    // Only the field's presence is checked here. That it is an array of the right length is
    // checked by element, or by the caller where the length is not fixed, as with the finishing
    // steps.
    Node list(Node& n, std::string_view key) { return member(n, key); }
    template <class T> void integer(Node& n, std::string_view key, T& v, Bounds b) {
        v = static_cast<T>(integerIn(member(n, key), b));
    }
    // A field later versions added: `absent` in a file from before them.
    template <class T>
    void integerOr(Node& n, std::string_view key, T& v, Bounds b, const T& absent) {
        if (n.json.contains(std::string(key)))
            integer(n, key, v, b);
        else
            v = absent;
    }
    void number(Node& n, std::string_view key, double& v) {
        const Node field = member(n, key);
        // Whole numbers pass too, so 3 and 3.0 both read as the same double.
        if (!field.json.is_number()) refuse(field.path, "a number", "число");
        v = field.json.get<double>();
    }
    void flag(Node& n, std::string_view key, bool& v) {
        const Node field = member(n, key);
        if (!field.json.is_boolean()) refuse(field.path, "true or false", "true или false");
        v = field.json.get<bool>();
    }
    void text(Node& n, std::string_view key, std::string& utf8) {
        utf8 = textIn(member(n, key), kMaxOrvelloTextBytes);
    }
    std::string plainText(Node& n, std::string_view key, std::size_t most) {
        return textIn(member(n, key), most);
    }
    void bytes(Node& n, std::string_view key, std::vector<std::uint8_t>& b, std::size_t most) {
        const Node field = member(n, key);
        // The limit on the text is the base64 length of `most` bytes, four characters for each
        // three begun, and is checked before anything is decoded. For the outline view's 35378
        // bytes that is 35380 / 3 = 11793 groups, or 47172 characters.
        auto decoded = fromBase64(textRef(field, (most + 2) / 3 * 4));
        if (!decoded) refuse(field.path, "base64 bytes", "байты в base64");
        b = std::move(*decoded);
    }
    void optionalHalf(Node& n, std::string_view key, std::optional<std::uint16_t>& v) {
        // Cleared first, so a document without the field leaves no earlier value behind.
        v.reset();
        if (n.json.contains(std::string(key)))
            v = static_cast<std::uint16_t>(integerIn(member(n, key), kHalf));
    }
    void integers(Node& n, std::string_view key, std::vector<std::int32_t>& v, std::size_t most) {
        const Node field = member(n, key);
        // The length is checked before the elements are read, so an overlong list is refused
        // without copying any of it.
        if (!field.json.is_array() || field.json.size() > most)
            refuse(field.path, "a list of at most " + std::to_string(most) + " numbers",
                   "список не длиннее " + std::to_string(most) + " чисел");
        v.clear();
        for (std::size_t i = 0; i < field.json.size(); ++i)
            v.push_back(static_cast<std::int32_t>(
                integerIn({field.json[i], field.path + "[" + std::to_string(i + 1) + "]"}, kInt)));
    }

    [[noreturn]] static void refuse(const std::string& path, const std::string& expected,
                                    const std::string& russian) {
        throw DesignFileError("its field " + path + " is not " + expected + ".",
                              "в нём поле " + path + " — не " + russian + ".", path);
    }

private:
    // The returned Node refers to the value inside the document, so it must not outlive the
    // document.
    static Node member(Node& n, std::string_view key) {
        const std::string path = child(n.path, key);
        const auto found = n.json.find(std::string(key));
        if (found == n.json.end())
            throw DesignFileError("its field " + path + " is missing.",
                                  "в нём нет поля " + path + ".", path);
        return {*found, path};
    }
    static std::int64_t integerIn(const Node& field, Bounds b) {
        const std::string range = std::to_string(b.lowest) + ".." + std::to_string(b.highest);
        const Json& j = field.json;
        // The parser keeps non-negative whole numbers as unsigned and negative ones as signed.
        // Comparing the first kind as unsigned stops a number above the signed 64-bit range from
        // wrapping to a negative one and passing. For kShort, 40000 fails the first test and
        // -40000 the second; 2.0 is stored as a floating number and is refused by both.
        const bool inRange = j.is_number_unsigned()
                                 ? j.get<std::uint64_t>() <= static_cast<std::uint64_t>(b.highest)
                                 : j.is_number_integer() && j.get<std::int64_t>() >= b.lowest &&
                                       j.get<std::int64_t>() <= b.highest;
        if (!inRange) refuse(field.path, "a whole number in " + range, "целое число в " + range);
        return j.get<std::int64_t>();
    }
    // Returns a reference into the document, which lets bytes decode a large picture without
    // copying its text first. The size counts UTF-8 bytes, not characters.
    static const std::string& textRef(const Node& field, std::size_t most) {
        if (!field.json.is_string() || field.json.get_ref<const std::string&>().size() > most)
            refuse(field.path, "a text of at most " + std::to_string(most) + " bytes",
                   "текст не длиннее " + std::to_string(most) + " байт");
        return field.json.get_ref<const std::string&>();
    }
    static std::string textIn(const Node& field, std::size_t most) { return textRef(field, most); }
};

// The value type is a template parameter so that it is const when writing and changeable when
// reading. A field added here is both written and required on reading, so one that older documents
// lack needs integerOr.
template <class IO, class Ring> void ring(IO& io, Node& n, Ring& r) {
    // Index 0 is the upper line and 1 the lower in each of the ring's arrays.
    for (std::size_t i = 0; i < 2; ++i) {
        Node line = io.object(n, i == 0 ? "upper" : "lower");
        io.text(line, "text", r.text[i]);
        io.text(line, "font", r.font[i]);
        io.integer(line, "pointSize", r.pointSize[i], kShort);
        io.flag(line, "bold", r.bold[i]);
        io.flag(line, "italic", r.italic[i]);
    }
    io.flag(n, "inverted", r.inverted);
    io.integer(n, "starIndex", r.starIndex, kShort);
    io.integer(n, "angleDeg", r.angleDeg, kShort);
    io.number(n, "underlineMm", r.underlineMm);
    io.number(n, "indentAboveMm", r.indentAboveMm);
    io.number(n, "indentBelowMm", r.indentBelowMm);
}

template <class IO, class Centre> void centre(IO& io, Node& n, Centre& c) {
    io.text(n, "text", c.text);
    io.text(n, "font", c.font);
    io.integer(n, "pointSize", c.pointSize, kShort);
    io.flag(n, "bold", c.bold);
    io.flag(n, "italic", c.italic);
    io.integer(n, "reserved", c.reserved, kShort);
    io.number(n, "indentMm", c.indentMm);
}

// Most limits are those of the stored integer kind. traceLast and vertexCount are held to the
// arrays' capacities instead, so a vertexCount of 1000 is refused while reading, before any later
// code can use it as a length.
template <class IO, class Variables> void variables(IO& io, Node& n, Variables& v) {
    io.integer(n, "ringCharTotal", v.ringCharTotal, kShort);
    io.integer(n, "ringCharsPlaced", v.ringCharsPlaced, kShort);
    io.integer(n, "sealPx", v.sealPx, kShort);
    io.integer(n, "sealMm", v.sealMm, kShort);
    io.integer(n, "layoutFlags", v.layoutFlags, kShort);
    io.flag(n, "isEllipse", v.isEllipse);
    io.flag(n, "shapeTracking", v.shapeTracking);
    io.number(n, "viewScale", v.viewScale);
    io.integer(n, "spareTop", v.spareTop, kInt);
    io.integer(n, "ringLinesTop", v.ringLinesTop, kInt);
    io.integer(n, "ringParamsTop", v.ringParamsTop, kInt);
    io.integer(n, "ringInset", v.ringInset, kInt);
    io.integer(n, "traceLast", v.traceLast, Bounds{-1, kMaxFileTraceLast});
    io.integer(n, "radiusXPx", v.radiusXPx, kInt);
    io.integer(n, "radiusYPx", v.radiusYPx, kInt);
    io.integer(n, "anchorX", v.anchorX, kInt);
    io.integer(n, "anchorY", v.anchorY, kInt);
    io.integer(n, "lastUpX", v.lastUpX, kInt);
    io.integer(n, "lastUpY", v.lastUpY, kInt);
    io.integer(n, "mouseRadius", v.mouseRadius, kInt);
    io.integer(n, "clickX", v.clickX, kInt);
    io.integer(n, "clickY", v.clickY, kInt);
    io.integer(n, "vertexCount", v.vertexCount, Bounds{0, kMaxFileVertices});
    io.integer(n, "chordBiasDx", v.chordBiasDx, kShort);
    io.integer(n, "chordBiasDy", v.chordBiasDy, kShort);
    io.integer(n, "inkColour", v.inkColour, kInt);
    io.integer(n, "contourKind", v.contourKind, kByte);
    io.integer(n, "shapeTool", v.shapeTool, kByte);
}

// An outline block: its whole numbers and the half number that may end it.
template <class IO, class Block>
void block(IO& io, Node& n, std::string_view key, Block& b, std::size_t most) {
    Node field = io.object(n, key);
    io.integers(field, "whole", b.whole, most);
    io.optionalHalf(field, "lowHalf", b.lowHalf);
}

template <class IO, class Design> void outline(IO& io, Node& n, Design& d) {
    // The longest list a block may hold: 999 + 2 = 1001 numbers for the vertex blocks and 30000 +
    // 2 = 30002 for the trace blocks.
    constexpr std::size_t kVertexWords = kMaxFileVertices + 2;
    constexpr std::size_t kTraceWords = kMaxFileTraceLast + 2;
    block(io, n, "vertexX", d.vertexX, kVertexWords);
    block(io, n, "vertexY", d.vertexY, kVertexWords);
    block(io, n, "vertexGaps", d.vertexGaps, kVertexWords);
    block(io, n, "traceX", d.traceX, kTraceWords);
    block(io, n, "traceY", d.traceY, kTraceWords);
    block(io, n, "traceDirs", d.traceDirs, kTraceWords);
}

// The controls by name, so a diff of two designs says which one changed.
template <class IO, class Order, class Values, class Each>
void named(IO& io, Node& n, std::string_view key, const Order& order, Values& values, Each each) {
    Node group = io.object(n, key);
    for (std::size_t i = 0; i < order.size(); ++i)
        each(group, order[i], values[i]);
}

template <class IO, class Controls> void controls(IO& io, Node& n, Controls& c) {
    // The auto& parameter keeps a value const when writing and changeable when reading, so the
    // same three functions serve both directions.
    const auto flag = [&io](Node& g, std::string_view name, auto& v) { io.flag(g, name, v); };
    const auto text = [&io](Node& g, std::string_view name, auto& v) { io.text(g, name, v); };
    const auto integer = [&io](Node& g, std::string_view name, auto& v) {
        io.integer(g, name, v, kShort);
    };
    named(io, n, "checkBoxes", kCheckBoxOrder, c.checkBoxes, flag);
    named(io, n, "shapeButtons", kShapeButtonOrder, c.shapeButtons, flag);
    named(io, n, "edits", kEditOrder, c.edits, text);
    named(io, n, "spins", kSpinOrder, c.spins, integer);
    named(io, n, "sliders", kSliderOrder, c.trackBars, integer);
    named(io, n, "steppers", kStepperOrder, c.upDowns, integer);
}

template <class IO, class Picture> void picture(IO& io, Node& n, std::string_view key, Picture& p) {
    Node field = io.object(n, key);
    io.text(field, "name", p.name);
    io.bytes(field, "bytes", p.bytes, kMostPictureFileBytes);
}

// The position is the number of the FinishingKind: the writer indexes with it and readStep casts
// it back. A new kind needs its name at the matching place, and a renamed one makes documents with
// the old name unreadable.
constexpr std::array<std::string_view, 6> kStepKinds{"recolour", "rotate",  "smudge",
                                                     "scratch",  "autoAge", "hollow"};

// A step's settings within what the window's fields let a step have, so a
// damaged file cannot ask for a billion chords.
template <class IO, class Step> void step(IO& io, Node& n, Step& s) {
    io.integer(n, "ink", s.ink, Bounds{0, kColourMask});
    // ink must be read before this line, because its value stands in for a missing replacedInk: a
    // document with ink 255 and no replacedInk reads as 255 for both.
    io.integerOr(n, "replacedInk", s.replacedInk, Bounds{0, kColourMask}, s.ink);
    io.integer(n, "angleDeg", s.angleDeg, Bounds{-360, 360});
    io.integer(n, "chordCount", s.chordCount, Bounds{0, 5000});
    io.integer(n, "tolerance", s.tolerance, Bounds{0, 9});
    io.integer(n, "biasDx", s.biasDx, kShort);
    io.integer(n, "biasDy", s.biasDy, kShort);
}

// The design's values; the finishing list and the view differ in kind
// between the directions and are walked by each on its own.
template <class IO, class Design> void designValues(IO& io, Node& root, Design& d) {
    Node rings = io.list(root, "rings");
    for (std::size_t i = 0; i < d.values.rings.size(); ++i) {
        Node r = io.element(rings, i, d.values.rings.size());
        ring(io, r, d.values.rings[i]);
    }
    Node centres = io.list(root, "centres");
    for (std::size_t i = 0; i < d.values.centres.size(); ++i) {
        Node c = io.element(centres, i, d.values.centres.size());
        centre(io, c, d.values.centres[i]);
    }
    Node v = io.object(root, "variables");
    variables(io, v, d.values.variables);
    Node o = io.object(root, "outline");
    outline(io, o, d.values);
    Node c = io.object(root, "controls");
    controls(io, c, d.values.controls);
    Node floor = io.object(root, "typeFloor");
    io.number(floor, "capitalMm", d.floorCapitalMm);
    io.number(floor, "strokeMm", d.floorStrokeMm);
    Node pictures = io.object(root, "pictures");
    picture(io, pictures, "emblem", d.emblem);
    picture(io, pictures, "frame", d.framePicture);
}

// The outline view's drawn pixels as x, y byte pairs.
std::vector<std::uint8_t> viewBytes(const std::vector<ViewPixel>& pixels) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixels.size() * 2);
    for (const ViewPixel p : pixels) {
        bytes.push_back(p.x);
        bytes.push_back(p.y);
    }
    return bytes;
}

Json parsed(std::span<const std::uint8_t> bytes) {
    try {
        return Json::parse(bytes.begin(), bytes.end());
    } catch (const Json::exception& e) {
        // "[json.exception.parse_error.101] parse error at line 3, column 5: …"
        std::string reason = e.what();
        if (const auto close = reason.find("] "); close != std::string::npos)
            reason.erase(0, close + 2);
        throw DesignFileError("it is not a design: " + reason, "это не файл дизайна: " + reason);
    }
}

// Runs before the fields are walked, so a document from a newer major version is reported as such
// and not as one with a missing or wrong field. The minor version is not looked at: added fields
// are ignored here.
void checkVersion(Node& root) {
    JsonReader io;
    if (!root.json.is_object() || !root.json.contains("format") ||
        root.json["format"] != kFormatName)
        throw DesignFileError("it is not an Orvello design.", "это не файл дизайна Orvello.");
    Node version = io.object(root, "version");
    int major = 0;
    io.integer(version, "major", major, kInt);
    if (major > kOrvelloMajorVersion)
        throw DesignFileError(
            "it was written by a newer Orvello (format version " + std::to_string(major) +
                "); this one reads version " + std::to_string(kOrvelloMajorVersion) + ".",
            "он записан более новой версией Orvello (формат " + std::to_string(major) +
                "); эта читает формат " + std::to_string(kOrvelloMajorVersion) + ".");
    if (major < 1) JsonReader::refuse(version.path + ".major", "1 or more", "1 или больше");
}

// Lists of numbers on one line each: an outline's thousands of points would
// otherwise take a line apiece and bury the fields a reader looks for.
std::string withNumberListsOnOneLine(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    const std::size_t size = text.size();
    std::size_t copied = 0; // text before this is in `out`
    for (std::size_t i = 0; i < size; ++i) {
        if (text[i] == '"') {
            // A string is passed over whole: brackets in a text are the user's.
            for (++i; i < size && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
            continue;
        }
        if (text[i] != '[') continue;
        const std::size_t first = text.find_first_not_of(" \t\n", i + 1);
        if (first == std::string::npos || !(text[first] == '-' || std::isdigit(text[first])))
            continue;
        const std::size_t close = text.find(']', first);
        // Numbers, commas and blanks up to the bracket: a list of numbers.
        if (close == std::string::npos ||
            text.find_first_not_of("0123456789-+.eE, \t\n", first) < close)
            continue;
        // Copies everything since the last list, up to and including the opening bracket.
        out.append(text, copied, i + 1 - copied);
        bool blank = false;
        for (std::size_t k = first; k < close; ++k) {
            const bool space = text[k] == ' ' || text[k] == '\t' || text[k] == '\n';
            if (space) {
                blank = true;
                continue;
            }
            if (blank && out.back() == ',') out += ' ';
            blank = false;
            out += text[k];
        }
        // The closing bracket is not yet in `out`; it goes out with the next stretch of text or
        // with the final append.
        copied = close;
        i = close;
    }
    out.append(text, copied, std::string::npos);
    return out;
}

// The document as kept for the next save: the bulky values every save writes
// again (pictures, outline points, finishing steps) are left out, so keeping
// it costs little; the fields around them stay.
Json withoutWhatIsWrittenAfresh(Json document) {
    for (const char* picture : {"emblem", "frame"})
        document["pictures"][picture].erase("bytes");
    for (auto& [name, block] : document["outline"].items()) {
        block.erase("whole");
        block.erase("lowHalf");
    }
    document.erase("outlineView");
    document.erase("finishing");
    return document;
}

} // namespace

std::vector<std::uint8_t> writeOrvelloDesign(const SelfContainedDesign& design) {
    // An empty readDocument, as in a design not read from an .orvello document, starts a new one.
    // Otherwise it must be valid JSON, since a parse failure here is not turned into a
    // DesignFileError.
    Json document = design.readDocument.empty() ? Json::object() : Json::parse(design.readDocument);
    Node root{document, {}};
    document["format"] = kFormatName;
    document["version"] = {{"major", kOrvelloMajorVersion}, {"minor", kOrvelloMinorVersion}};
    JsonWriter io;
    designValues(io, root, design);
    document["outlineView"] = toBase64(viewBytes(design.values.viewPixels));
    // The list is built anew, so unknown fields inside a finishing step are not kept, unlike those
    // elsewhere. The reference stays good because no key is added to the document after this line.
    Json& steps = document["finishing"] = Json::array();
    for (const FinishingStep& s : design.finishing) {
        Json one = {{"kind", kStepKinds[static_cast<std::size_t>(s.kind)]}};
        Node n{one, {}};
        step(io, n, s);
        // Each step must hold a random source here, as it is used without a check. readStep
        // restores the generator from this text, so the step keeps its generator state across a
        // save.
        one["random"] = s.random->state();
        steps.push_back(std::move(one));
    }
    const std::string text = withNumberListsOnOneLine(
                                 // A name that is no UTF-8 (a file system's bytes) is written with
                                 // U+FFFD where it breaks, never refused half-written.
                                 document.dump(1, '\t', false, Json::error_handler_t::replace)) +
                             "\n";
    return {text.begin(), text.end()};
}

namespace {

FinishingStep readStep(JsonReader& io, Node& n) {
    FinishingStep s;
    // Sixteen bytes are ample for the known names, the longest of which has eight. A longer text
    // is refused for its length before it is compared.
    const std::string kind = io.plainText(n, "kind", 16);
    const auto known = std::find(kStepKinds.begin(), kStepKinds.end(), kind);
    if (known == kStepKinds.end())
        JsonReader::refuse(child(n.path, "kind"), "a finishing step", "шаг отделки");
    s.kind = static_cast<FinishingKind>(known - kStepKinds.begin());
    step(io, n, s);
    RandomSource random;
    if (!random.restore(io.plainText(n, "random", kMaxRandomStateBytes)))
        JsonReader::refuse(child(n.path, "random"), "a generator's state", "состояние генератора");
    s.random = std::make_shared<const RandomSource>(random);
    return s;
}

} // namespace

SelfContainedDesign readOrvelloDesign(std::span<const std::uint8_t> bytes) {
    Json document = parsed(bytes);
    Node root{document, {}};
    checkVersion(root);
    SelfContainedDesign d;
    JsonReader io;
    designValues(io, root, d);
    // These two names are not fields of the document, so they are filled from the pictures' names
    // once those have been read.
    d.values.emblemFile = d.emblem.name;
    d.values.framePictureFile = d.framePicture.name;

    std::vector<std::uint8_t> view;
    io.bytes(root, "outlineView", view, kMaxFileViewPixels * 2);
    // The bytes are taken in twos below, so an odd count would make the last step read past the
    // end.
    if (view.size() % 2 != 0) JsonReader::refuse("outlineView", "x, y pairs", "пары x, y");
    for (std::size_t i = 0; i < view.size(); i += 2)
        d.values.viewPixels.push_back({view[i], view[i + 1]});

    Node steps = io.list(root, "finishing");
    // The length is free up to the limit, so it is checked here; element then only has to check
    // that each step is an object.
    if (!steps.json.is_array() || steps.json.size() > kMaxFinishingSteps)
        JsonReader::refuse("finishing",
                           "a list of at most " + std::to_string(kMaxFinishingSteps) + " steps",
                           "список не длиннее " + std::to_string(kMaxFinishingSteps) + " шагов");
    for (std::size_t i = 0; i < steps.json.size(); ++i) {
        Node n = io.element(steps, i, steps.json.size());
        d.finishing.push_back(readStep(io, n));
    }
    // Must come last: root and steps refer into the document, which is moved from here.
    d.readDocument = withoutWhatIsWrittenAfresh(std::move(document)).dump();
    return d;
}

SelfContainedDesign readCheckedOrvelloDesign(const std::string& path) {
    SelfContainedDesign design = readOrvelloDesign(readFile(path, kMaxOrvelloFileBytes));
    checkDesignReach(design.values);
    return design;
}

bool isOrvelloFileName(const std::string& path) {
    return endsWithNoCase(path, ".orvello");
}

// Goes by content, since bytes carry no file name. Leading blanks are skipped before looking for
// the brace. Empty input, and a document past kMaxOrvelloFileBytes, take the .o70 branch. That
// branch fills only `values`, leaving the pictures, finishing steps and readDocument as a new
// design has them.
SelfContainedDesign readCheckedDesignBytes(std::span<const std::uint8_t> bytes) {
    // An .orvello document is JSON and opens with a brace; an .o70 file's
    // first bytes are a count.
    const auto first = std::ranges::find_if_not(
        bytes, [](std::uint8_t b) { return b == ' ' || b == '\t' || b == '\r' || b == '\n'; });
    SelfContainedDesign design;
    if (first != bytes.end() && *first == '{' && bytes.size() <= kMaxOrvelloFileBytes) {
        design = readOrvelloDesign(bytes);
    } else {
        if (bytes.size() > kMaxDesignFileBytes)
            throw DesignFileError("it is larger than any design.", "он больше любого дизайна.");
        design.values = readDesign(bytes);
    }
    checkDesignReach(design.values);
    return design;
}

// Goes by the file's name, not its content, so JSON under another extension is read as .o70. Both
// paths include the reach check, so it is not repeated here.
SelfContainedDesign readCheckedDesignFile(const std::string& path) {
    if (isOrvelloFileName(path)) return readCheckedOrvelloDesign(path);
    SelfContainedDesign design;
    design.values = readCheckedDesign(path);
    return design;
}

} // namespace orvello
