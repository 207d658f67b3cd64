/*
 * Turns a design into the bytes of a design file and back, and judges whether the values read are
 * usable. Each section has one template that lists its fields and runs with either ByteWriter or
 * ByteReader, so both directions keep the same order. readDesign checks counts before it sizes
 * anything by them; checkDesignReach tests further values on the finished design, and
 * readCheckedDesign runs the two in turn. Data that do not fit are reported as a DesignFileError
 * with an English and a Russian message.
 */
#include "paramfile/o70_codec.h"

#include "paramfile/outline_blocks.h"
#include "platform/cp1251.h"
#include "platform/file_io.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <string>

namespace orvello {

namespace {

// A name in both of the window's languages.
struct Named {
    std::string english;
    std::string russian;
};

// The two directions of the format share one walk per section: the same
// calls on a writer, whose methods take values, or on a reader, whose
// methods fill them in. A field's place in the file is written down once.
class ByteWriter {
public:
    // Texts are UTF-8 in the design and Windows-1251 in the file.
    void text(const std::string& utf8) {
        const std::string t = toCp1251(utf8);
        // The count is the length modulo 256, and that many bytes follow.
        const auto n = static_cast<std::uint8_t>(t.size() % 256);
        // A text of 300 bytes goes out as the count 44 and its first 44 bytes, so count and
        // content agree and the reader stays in step.
        out.push_back(n);
        out.insert(out.end(), t.begin(), t.begin() + n);
    }
    void flag(bool f) { out.push_back(f ? 1 : 0); }
    void byte(std::uint8_t b) { out.push_back(b); }
    // Negative values keep their two's complement form: -2 is written as FE FF.
    template <class T> void i16(const T& v) { little(static_cast<std::uint32_t>(v), 2); }
    template <class T> void i32(const T& v) { little(static_cast<std::uint32_t>(v), 4); }
    // The double's own bit pattern is stored, so the value comes back without rounding.
    void r64(double v) { little(std::bit_cast<std::uint64_t>(v), 8); }
    // The reader works out the length from vertexCount and traceLast, so the vectors must already
    // agree with those counts; otherwise every later field would be read from the wrong place.
    void block(const IntBlock& b, int /*bytes: the block's own*/) {
        for (const std::int32_t v : b.whole)
            i32(v);
        if (b.lowHalf) i16(*b.lowHalf);
    }
    // Field 27: its size, then four bytes that carry nothing.
    void spare() {
        byte(kSpareSize);
        i32(0);
    }
    // The unnamed parameters keep the call the same as the reader's, which needs them for its
    // check.
    template <class List> void listSize(const List& list, int /*capacity*/, const Named& /*what*/) {
        i16(list.size());
    }

    static constexpr std::uint8_t kSpareSize = 4;
    std::vector<std::uint8_t> out;

private:
    void little(std::uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
};

// Both limits are themselves allowed. The English message puts the name after the number and the
// Russian one before it, which is why some English names begin with "as": "it holds 7 as the x
// radius".
void checkCount(const Named& what, std::int64_t count, std::int64_t lowest, std::int64_t highest) {
    if (count < lowest || count > highest)
        throw DesignFileError(
            "it holds " + std::to_string(count) + " " + what.english + ", where " +
                std::to_string(lowest) + " to " + std::to_string(highest) + " fit.",
            "в нём " + what.russian + " " + std::to_string(count) + ", а допустимо от " +
                std::to_string(lowest) + " до " + std::to_string(highest) + ".");
}

// Seal pixels from the centre that no window can reach: a damaged file.
constexpr std::int32_t kFarthestPixel = 32767;

// Elements before leadingZeros are passed over. A lowHalf is only part of a number, so it stays
// out of the test.
void checkCoordinates(const Named& what, const IntBlock& block, int leadingZeros) {
    for (std::size_t i = static_cast<std::size_t>(leadingZeros); i < block.whole.size(); ++i)
        checkCount(what, block.whole[i], -kFarthestPixel, kFarthestPixel);
}

// The file has no field tags, so the calls must come in exactly the writer's order. Each read goes
// through take, which checks the length first, so a truncated file ends in an exception and not in
// a read past the end.
class ByteReader {
public:
    // Keeps a view, not a copy: the bytes must outlive the reader.
    explicit ByteReader(std::span<const std::uint8_t> bytes) : in_(bytes) {}

    // Names the part being read, for the message when the file ends in it.
    Named where;

    void text(std::string& t) {
        const std::size_t n = take(1)[0];
        const auto b = take(n);
        t = fromCp1251(std::string_view(reinterpret_cast<const char*>(b.data()), n));
    }
    // Just a stored 1 means set; any other byte reads as false.
    void flag(bool& f) { f = take(1)[0] == 1; }
    void byte(std::uint8_t& b) { b = take(1)[0]; }
    // Sign-extended into the whole target.
    template <class T> void i16(T& v) { v = static_cast<T>(static_cast<std::int16_t>(little(2))); }
    template <class T> void i32(T& v) { v = static_cast<T>(static_cast<std::int32_t>(little(4))); }
    void r64(double& v) { v = std::bit_cast<double>(little(8)); }
    void block(IntBlock& b, int bytes) {
        // Whole elements come first, then two bytes for a remainder: a length of 10 gives two
        // elements and one low half.
        b.whole.resize(static_cast<std::size_t>(bytes / 4));
        for (std::int32_t& v : b.whole)
            i32(v);
        // Cleared first, so that a block filled a second time keeps no half from before.
        b.lowHalf.reset();
        if (bytes % 4 != 0) b.lowHalf = static_cast<std::uint16_t>(little(2));
    }
    void spare() {
        std::uint8_t size = 0;
        byte(size);
        // Also shows whether the reader is still in step: in a file of another kind, or after a
        // text of the wrong length, this byte is unlikely to be 4.
        if (size != ByteWriter::kSpareSize)
            throw DesignFileError("the design variables hold " + std::to_string(size) +
                                      " where 4 is expected; this is not a design file.",
                                  "в переменных дизайна " + std::to_string(size) +
                                      " вместо 4; это не файл параметров.");
        take(size);
    }
    template <class List> void listSize(List& list, int capacity, const Named& what) {
        int size = 0;
        // Read as signed, so a stored 65535 becomes -1 and fails the lower limit before the list
        // is resized.
        i16(size);
        checkCount(what, size, 0, capacity);
        list.resize(static_cast<std::size_t>(size));
    }

private:
    std::span<const std::uint8_t> take(std::size_t n) {
        // pos_ never passes the end, so this subtraction cannot wrap, whereas pos_ + n could for a
        // large n.
        if (in_.size() - pos_ < n)
            throw DesignFileError("the file ends too early, in " + where.english + ".",
                                  "файл обрывается раньше времени: " + where.russian + ".");
        const auto part = in_.subspan(pos_, n);
        pos_ += n;
        return part;
    }
    std::uint64_t little(int bytes) {
        const auto b = take(static_cast<std::size_t>(bytes));
        std::uint64_t v = 0;
        // Starts from the last byte because the first is the lowest: 2C 01 gives 0x01, then
        // 0x012C, which is 300.
        for (int i = bytes - 1; i >= 0; --i)
            v = (v << 8) | b[static_cast<std::size_t>(i)];
        return v;
    }

    std::span<const std::uint8_t> in_;
    std::size_t pos_ = 0;
};

// A ring record: both lines, then the record's own fields.
template <class Stream, class Ring> void ring(Stream& s, Ring& r) {
    // Ring is const when writing and mutable when reading, hence the second template parameter.
    // Moving a call here changes the file format in both directions at once, and files already
    // written would no longer read correctly.
    for (std::size_t i = 0; i < 2; ++i) {
        s.text(r.text[i]);
        s.text(r.font[i]);
        s.i16(r.pointSize[i]);
        s.flag(r.bold[i]);
        s.flag(r.italic[i]);
    }
    s.flag(r.inverted);
    s.i16(r.starIndex);
    s.i16(r.angleDeg);
    s.r64(r.underlineMm);
    s.r64(r.indentAboveMm);
    s.r64(r.indentBelowMm);
}

template <class Stream, class Centre> void centre(Stream& s, Centre& c) {
    s.text(c.text);
    s.text(c.font);
    s.i16(c.pointSize);
    s.flag(c.bold);
    s.flag(c.italic);
    s.i16(c.reserved);
    s.r64(c.indentMm);
}

// This section must come before the outline, whose block lengths depend on vertexCount and
// traceLast.
template <class Stream, class Variables> void variables(Stream& s, Variables& v) {
    s.i16(v.ringCharTotal);
    s.i16(v.ringCharsPlaced);
    s.i16(v.sealPx);
    s.i16(v.sealMm);
    s.i16(v.layoutFlags);
    s.flag(v.isEllipse);
    s.flag(v.shapeTracking);
    s.r64(v.viewScale);
    s.i32(v.spareTop);
    s.i32(v.ringLinesTop);
    s.i32(v.ringParamsTop);
    s.i32(v.ringInset);
    s.i32(v.traceLast);
    s.i32(v.radiusXPx);
    s.i32(v.radiusYPx);
    s.i32(v.anchorX);
    s.i32(v.anchorY);
    s.i32(v.lastUpX);
    s.i32(v.lastUpY);
    s.i32(v.mouseRadius);
    s.i32(v.clickX);
    s.i32(v.clickY);
    s.i32(v.vertexCount);
    s.i16(v.chordBiasDx);
    s.i16(v.chordBiasDy);
    // Stands between the chord lean and the ink colour in the file but has no member in
    // DesignVariables, so nothing is kept from it.
    s.spare();
    s.i32(v.inkColour);
    s.byte(v.contourKind);
    s.byte(v.shapeTool);
}

// The blocks' lengths come from the counts of the design variables.
template <class Stream, class Design> void outline(Stream& s, Design& d) {
    // The file does not store these lengths. The three vertex blocks share one and the three trace
    // blocks the other.
    const int vertexBytes = blockBytes(d.variables.vertexCount);
    const int traceBytes = blockBytes(d.variables.traceLast);
    s.block(d.vertexX, vertexBytes);
    s.block(d.vertexY, vertexBytes);
    s.block(d.vertexGaps, vertexBytes);
    s.block(d.traceX, traceBytes);
    s.block(d.traceY, traceBytes);
    s.block(d.traceDirs, traceBytes);
}

template <class Stream, class Controls> void controls(Stream& s, Controls& c) {
    // Neither counts nor names are stored: the array sizes in ControlStates fix how many values
    // there are, so resizing one array would shift everything after it.
    for (auto& b : c.checkBoxes)
        s.flag(b);
    for (auto& b : c.shapeButtons)
        s.flag(b);
    for (auto& t : c.edits)
        s.text(t);
    for (auto& v : c.spins)
        s.i16(v);
    for (auto& v : c.trackBars)
        s.i16(v);
    for (auto& v : c.upDowns)
        s.i16(v);
}

template <class Stream, class Design> void pictures(Stream& s, Design& d) {
    s.text(d.emblemFile);
    s.text(d.framePictureFile);
}

template <class Stream, class Pixels> void view(Stream& s, Pixels& pixels) {
    // On reading, this resizes the list before the loop below starts, and the loop then fills the
    // new elements; on writing, it just puts the count in front.
    s.listSize(pixels, kMaxFileViewPixels, {"contour view pixels", "точек макета формы"});
    for (auto& p : pixels) {
        s.byte(p.x);
        s.byte(p.y);
    }
}

} // namespace

std::vector<std::uint8_t> writeDesign(const DesignFile& d) {
    ByteWriter w;
    for (const RingLine& r : d.rings)
        ring(w, r);
    for (const CentreLine& c : d.centres)
        centre(w, c);
    variables(w, d.variables);
    outline(w, d);
    controls(w, d.controls);
    pictures(w, d);
    view(w, d.viewPixels);
    // out is a member and would be copied without the move; w is not used again.
    return std::move(w.out);
}

DesignFile readDesign(std::span<const std::uint8_t> bytes) {
    ByteReader r(bytes);
    DesignFile d;
    for (std::size_t i = 0; i < d.rings.size(); ++i) {
        // `where` has to be set before each part is read, because take quotes it when the bytes
        // run out. Lines are numbered from 1 in messages.
        r.where = {"ring line " + std::to_string(i + 1),
                   "кольцевая строка " + std::to_string(i + 1)};
        ring(r, d.rings[i]);
    }
    for (std::size_t i = 0; i < d.centres.size(); ++i) {
        r.where = {"centre line " + std::to_string(i + 1),
                   "строка центра " + std::to_string(i + 1)};
        centre(r, d.centres[i]);
    }
    r.where = {"the design variables", "переменные дизайна"};
    variables(r, d.variables);
    // Both counts come straight from the file and decide how much the outline reads and allocates,
    // so they are checked before it. A traceLast of -1, the value a new design starts with, is
    // accepted.
    checkCount({"outline vertices", "вершин контура"}, d.variables.vertexCount, 0,
               kMaxFileVertices);
    checkCount({"as the last traced point", "номер последней точки контура"}, d.variables.traceLast,
               -1, kMaxFileTraceLast);
    r.where = {"the outline", "контур"};
    outline(r, d);
    r.where = {"the control states", "состояния элементов окна"};
    controls(r, d.controls);
    r.where = {"the picture names", "имена картинок"};
    pictures(r, d);
    r.where = {"the contour view", "макет формы"};
    view(r, d.viewPixels);
    return d;
}

namespace {

// A number a window's field could have held: a finite one. Infinities and
// NaN come only from a damaged file and would poison every length.
void checkFinite(const Named& what, double value) {
    // isfinite is false for NaN as well as for both infinities, so one test covers them.
    if (!std::isfinite(value))
        throw DesignFileError("its " + what.english + " is not a number.",
                              "в нём " + what.russian + " — не число.");
}

// The view scale a window makes: the seal's pixels over the outline view's
// 132 or 133, for a seal of 20 mm at 1 dpi up to one of 160 mm at 4800 dpi.
constexpr double kMmPerInch = 25.4;
// The smallest seal goes with the larger divisor and the largest seal with the smaller one, which
// gives the widest range: 20 / 25.4 / 133 is about 0.00592, and 160 * 4800 / 25.4 / 132 is about
// 229.
constexpr double kLeastViewScale = kSealMmRange.lowest * 1 / kMmPerInch / 133;
constexpr double kMostViewScale = kSealMmRange.highest * 4800 / kMmPerInch / 132;

// These lengths need only be finite; no upper or lower limit is set for them here. The line number
// goes into each name so that the message points at the field.
void checkMillimetres(const DesignFile& d) {
    for (std::size_t i = 0; i < d.rings.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        const RingLine& r = d.rings[i];
        checkFinite({"ring line " + n + "'s underline", "толщина подчёркивания кольца " + n},
                    r.underlineMm);
        checkFinite({"ring line " + n + "'s upper indent", "отступ сверху кольца " + n},
                    r.indentAboveMm);
        checkFinite({"ring line " + n + "'s lower indent", "отступ снизу кольца " + n},
                    r.indentBelowMm);
    }
    for (std::size_t i = 0; i < d.centres.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        checkFinite({"centre line " + n + "'s indent", "отступ строки центра " + n},
                    d.centres[i].indentMm);
    }
}

} // namespace

void checkDesignReach(const DesignFile& d) {
    const DesignVariables& v = d.variables;
    // Must come before the range test: every comparison with NaN is false, so a NaN would pass
    // both of its halves.
    checkFinite({"view scale", "масштаб макета формы"}, v.viewScale);
    if (v.viewScale < kLeastViewScale || v.viewScale > kMostViewScale) {
        const auto shown = [](double x) {
            // Four significant digits suit both ends of the range, and the longest result, such as
            // -1.798e+308, fits easily.
            char text[32];
            std::snprintf(text, sizeof text, "%.4g", x);
            return std::string(text);
        };
        throw DesignFileError("it holds " + shown(v.viewScale) + " as the view scale, where " +
                                  shown(kLeastViewScale) + " to " + shown(kMostViewScale) + " fit.",
                              "в нём масштаб макета формы " + shown(v.viewScale) +
                                  ", а допустимо от " + shown(kLeastViewScale) + " до " +
                                  shown(kMostViewScale) + ".");
    }
    checkMillimetres(d);
    checkCount({"as the seal size in mm", "размер печати в мм"}, v.sealMm, kSealMmRange.lowest,
               kSealMmRange.highest);
    checkCount({"as the seal size in pixels", "размер печати в пикселях"}, v.sealPx,
               kImagePxRange.lowest, kImagePxRange.highest);
    // Negative radii are let through, down to -32767.
    checkCount({"as the x radius", "радиус по X"}, v.radiusXPx, -kFarthestPixel, kFarthestPixel);
    checkCount({"as the y radius", "радиус по Y"}, v.radiusYPx, -kFarthestPixel, kFarthestPixel);
    // Vertices are checked from index 1, as element 0 is a leading zero of the block, while the
    // traced points are checked from index 0.
    checkCoordinates({"as a vertex x", "координата вершины по X"}, d.vertexX, 1);
    checkCoordinates({"as a vertex y", "координата вершины по Y"}, d.vertexY, 1);
    checkCoordinates({"as a traced x", "координата контура по X"}, d.traceX, 0);
    checkCoordinates({"as a traced y", "координата контура по Y"}, d.traceY, 0);
    // The size in millimetres is stored twice, in the variables and as a control state. Index 6 is
    // the seventh name of kSpinOrder, so it must follow any change there. Each copy is checked
    // against the range, but the two are not compared.
    checkCount({"as the seal size in mm (sealSizeMmSpin)", "размер печати в мм (sealSizeMmSpin)"},
               d.controls.spins[6], kSealMmRange.lowest, kSealMmRange.highest);
}

DesignFile readCheckedDesign(const std::string& path) {
    // The structure is read first and the ranges are judged afterwards, so a caller gets either a
    // design that passed both or an exception.
    DesignFile design = readDesign(readFile(path, kMaxDesignFileBytes));
    checkDesignReach(design);
    return design;
}

} // namespace orvello
