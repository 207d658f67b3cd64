#include "paramfile/o70_codec.h"

#include "paramfile/outline_blocks.h"

#include <bit>
#include <cstring>
#include <string>

namespace orvello {

namespace {

class ByteWriter {
public:
    void text(const std::string& t) {
        // The count is the length modulo 256, and that many bytes follow.
        const auto n = static_cast<std::uint8_t>(t.size() % 256);
        out.push_back(n);
        out.insert(out.end(), t.begin(), t.begin() + n);
    }
    void flag(bool f) { out.push_back(f ? 1 : 0); }
    void byte(std::uint8_t b) { out.push_back(b); }
    void i16(std::int32_t v) { little(static_cast<std::uint32_t>(v), 2); }
    void i32(std::int32_t v) { little(static_cast<std::uint32_t>(v), 4); }
    void r64(double v) { little(std::bit_cast<std::uint64_t>(v), 8); }
    void block(const IntBlock& b) {
        for (const std::int32_t v : b.whole)
            i32(v);
        if (b.lowHalf) i16(*b.lowHalf);
    }

    std::vector<std::uint8_t> out;

private:
    void little(std::uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
};

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : in_(bytes) {}

    // Names the part being read, for the message when the file ends in it.
    std::string where;

    std::string text() {
        const std::size_t n = take(1)[0];
        const auto b = take(n);
        return {reinterpret_cast<const char*>(b.data()), n};
    }
    bool flag() { return take(1)[0] == 1; }
    std::uint8_t byte() { return take(1)[0]; }
    std::int16_t i16() { return static_cast<std::int16_t>(little(2)); }
    std::int32_t i32() { return static_cast<std::int32_t>(little(4)); }
    double r64() { return std::bit_cast<double>(little(8)); }
    void skip(std::size_t n) { take(n); }
    IntBlock block(int bytes) {
        IntBlock b;
        b.whole.reserve(static_cast<std::size_t>(bytes / 4));
        for (int i = 0; i < bytes / 4; ++i)
            b.whole.push_back(i32());
        if (bytes % 4 != 0) b.lowHalf = static_cast<std::uint16_t>(i16());
        return b;
    }

private:
    std::span<const std::uint8_t> take(std::size_t n) {
        if (in_.size() - pos_ < n)
            throw DesignFileError("the file ends too early, in " + where + ".");
        const auto part = in_.subspan(pos_, n);
        pos_ += n;
        return part;
    }
    std::uint64_t little(int bytes) {
        const auto b = take(static_cast<std::size_t>(bytes));
        std::uint64_t v = 0;
        for (int i = bytes - 1; i >= 0; --i)
            v = (v << 8) | b[static_cast<std::size_t>(i)];
        return v;
    }

    std::span<const std::uint8_t> in_;
    std::size_t pos_ = 0;
};

// Each section is one function over a writer or a reader, so the two walk
// the same fields in the same order.
void ring(ByteWriter& w, const linetype& r) {
    for (int i = 0; i < 2; ++i) {
        w.text(r.text[i]);
        w.text(r.font[i]);
        w.i16(r.size[i]);
        w.flag(r.bold[i]);
        w.flag(r.italic[i]);
    }
    w.flag(r.inverse);
    w.i16(r.star);
    w.i16(r.angle);
    w.r64(r.underline);
    w.r64(r.upindent);
    w.r64(r.downindent);
}

linetype ring(ByteReader& r) {
    linetype l;
    for (int i = 0; i < 2; ++i) {
        l.text[i] = r.text();
        l.font[i] = r.text();
        l.size[i] = r.i16();
        l.bold[i] = r.flag();
        l.italic[i] = r.flag();
    }
    l.inverse = r.flag();
    l.star = r.i16();
    l.angle = r.i16();
    l.underline = r.r64();
    l.upindent = r.r64();
    l.downindent = r.r64();
    return l;
}

void centre(ByteWriter& w, const clinetype& c) {
    w.text(c.text);
    w.text(c.font);
    w.i16(c.size);
    w.flag(c.bold);
    w.flag(c.italic);
    w.i16(c.reserved);
    w.r64(c.indent);
}

clinetype centre(ByteReader& r) {
    clinetype c;
    c.text = r.text();
    c.font = r.text();
    c.size = r.i16();
    c.bold = r.flag();
    c.italic = r.flag();
    c.reserved = r.i16();
    c.indent = r.r64();
    return c;
}

constexpr std::uint8_t kField27Size = 4;

void variables(ByteWriter& w, const DesignVariables& v) {
    w.i16(v.RingCharTotal);
    w.i16(v.RingCharsPlaced);
    w.i16(v.ImagePx);
    w.i16(v.SealMm);
    w.i16(v.SpareWord);
    w.flag(v.ContourIsEllipse);
    w.flag(v.ShapeTracking);
    w.r64(v.ViewScale);
    for (const std::int32_t x :
         {v.SpareTop, v.LinesTop, v.ParamsTop, v.RingInset, v.TraceLast, v.RadiusXPx, v.RadiusYPx,
          v.AnchorX, v.AnchorY, v.LastUpX, v.LastUpY, v.MouseRadius, v.ClickX, v.ClickY,
          v.ContourVertexCount})
        w.i32(x);
    w.i16(v.SmudgeDx);
    w.i16(v.SmudgeDy);
    w.byte(kField27Size);
    w.i32(0); // field 27 carries nothing
    w.i32(v.InkColour);
    w.byte(v.ContourKind);
    w.byte(v.ShapeTool);
}

DesignVariables variables(ByteReader& r) {
    DesignVariables v;
    v.RingCharTotal = r.i16();
    v.RingCharsPlaced = r.i16();
    v.ImagePx = r.i16();
    v.SealMm = r.i16();
    v.SpareWord = r.i16();
    v.ContourIsEllipse = r.flag();
    v.ShapeTracking = r.flag();
    v.ViewScale = r.r64();
    for (std::int32_t* x :
         {&v.SpareTop, &v.LinesTop, &v.ParamsTop, &v.RingInset, &v.TraceLast, &v.RadiusXPx,
          &v.RadiusYPx, &v.AnchorX, &v.AnchorY, &v.LastUpX, &v.LastUpY, &v.MouseRadius, &v.ClickX,
          &v.ClickY, &v.ContourVertexCount})
        *x = r.i32();
    v.SmudgeDx = r.i16();
    v.SmudgeDy = r.i16();
    const std::uint8_t skipped = r.byte();
    if (skipped != kField27Size)
        throw DesignFileError("the design variables hold " + std::to_string(skipped) +
                              " where 4 is expected; this is not a design file.");
    r.skip(skipped);
    v.InkColour = r.i32();
    v.ContourKind = r.byte();
    v.ShapeTool = r.byte();
    return v;
}

void checkCount(const char* what, std::int64_t count, std::int64_t lowest, std::int64_t highest) {
    if (count < lowest || count > highest)
        throw DesignFileError("it holds " + std::to_string(count) + " " + what + ", where " +
                              std::to_string(lowest) + " to " + std::to_string(highest) + " fit.");
}

void controls(ByteWriter& w, const ControlStates& c) {
    for (const bool b : c.checkBoxes)
        w.flag(b);
    for (const bool b : c.shapeButtons)
        w.flag(b);
    for (const std::string& t : c.edits)
        w.text(t);
    for (const std::int16_t v : c.spins)
        w.i16(v);
    for (const std::int16_t v : c.trackBars)
        w.i16(v);
    for (const std::int16_t v : c.upDowns)
        w.i16(v);
}

ControlStates controls(ByteReader& r) {
    ControlStates c;
    for (bool& b : c.checkBoxes)
        b = r.flag();
    for (bool& b : c.shapeButtons)
        b = r.flag();
    for (std::string& t : c.edits)
        t = r.text();
    for (std::int16_t& v : c.spins)
        v = r.i16();
    for (std::int16_t& v : c.trackBars)
        v = r.i16();
    for (std::int16_t& v : c.upDowns)
        v = r.i16();
    return c;
}

} // namespace

std::vector<std::uint8_t> writeDesign(const DesignFile& d) {
    ByteWriter w;
    for (const linetype& r : d.rings)
        ring(w, r);
    for (const clinetype& c : d.centres)
        centre(w, c);
    variables(w, d.variables);
    for (const IntBlock* b :
         {&d.vertexX, &d.vertexY, &d.vertexGaps, &d.traceX, &d.traceY, &d.traceDirs})
        w.block(*b);
    controls(w, d.controls);
    w.text(d.centrePicture);
    w.text(d.framePicture);
    w.i16(static_cast<std::int32_t>(d.viewPixels.size()));
    for (const ViewPixel p : d.viewPixels) {
        w.byte(p.x);
        w.byte(p.y);
    }
    return std::move(w.out);
}

DesignFile readDesign(std::span<const std::uint8_t> bytes) {
    ByteReader r(bytes);
    DesignFile d;
    for (std::size_t i = 0; i < d.rings.size(); ++i) {
        r.where = "ring line " + std::to_string(i + 1);
        d.rings[i] = ring(r);
    }
    for (std::size_t i = 0; i < d.centres.size(); ++i) {
        r.where = "centre line " + std::to_string(i + 1);
        d.centres[i] = centre(r);
    }
    r.where = "the design variables";
    d.variables = variables(r);
    const int v = d.variables.ContourVertexCount;
    const int n = d.variables.TraceLast;
    checkCount("outline vertices", v, 0, kMaxFileVertices);
    checkCount("as the last traced point", n, -1, kMaxFileTraceLast);
    r.where = "the outline";
    for (IntBlock* b : {&d.vertexX, &d.vertexY, &d.vertexGaps})
        *b = r.block(blockBytes(v));
    for (IntBlock* b : {&d.traceX, &d.traceY, &d.traceDirs})
        *b = r.block(blockBytes(n));
    r.where = "the control states";
    d.controls = controls(r);
    r.where = "the picture names";
    d.centrePicture = r.text();
    d.framePicture = r.text();
    r.where = "the contour view";
    const int pixels = r.i16();
    checkCount("contour view pixels", pixels, 0, kMaxFileViewPixels);
    d.viewPixels.resize(static_cast<std::size_t>(pixels));
    for (ViewPixel& p : d.viewPixels) {
        p.x = r.byte();
        p.y = r.byte();
    }
    return d;
}

} // namespace orvello
