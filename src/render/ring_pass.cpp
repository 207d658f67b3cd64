#include "render/ring_pass.h"

#include "platform/numbers.h"
#include "platform/raster.h"
#include "platform/unicode_text.h"
#include "render/centred_lettering.h"
#include "render/polyline_simplify.h"
#include "render/ring_placement.h"
#include "render/split_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace orvello {

namespace {

// Millimetres to seal pixels, each depth rounded on its own.
int pixels(const CreateContext& c, double mm) {
    return c.geometry.pixels(mm);
}

bool elliptic(const CreateContext& c) {
    return c.contour.isEllipse != 0;
}

Point onSeal(const CreateContext& c, const RingPath& path, int i) {
    const int half = c.geometry.centre();
    return {path.x[static_cast<std::size_t>(i)] + half, path.y[static_cast<std::size_t>(i)] + half};
}

// The height of a text's first character in its line's font; 0 when empty.
int firstCharHeight(CreateContext& c, const RingLine& record, int line) {
    const auto j = static_cast<std::size_t>(line);
    c.glyphs.setGlyphFont(record.pointSize[j], record.font[j], lineStyle(record, line),
                          c.geometry.sealPx);
    return record.text[j].empty() ? 0
                                  : c.glyphs.height(std::string_view(record.text[j]).substr(0, 1));
}

// How far a band's drawn edge may stand from the pixels it was traced
// through, so that a straight side is one line.
constexpr double kStraightenPx = 1.5;

// The ellipse a filled ellipse of the bitmap covers: pixels `left` to
// `right` - 1 and `top` to `bottom` - 1.
void addEllipse(VectorPath& path, int left, int top, int right, int bottom) {
    const double cx = (left + right) / 2.0;
    const double cy = (top + bottom) / 2.0;
    const double rx = (right - left) / 2.0;
    const double ry = (bottom - top) / 2.0;
    // Four quarter arcs, each a cubic with its control points this far along
    // the tangents.
    constexpr double k = 0.5522847498307936;
    path.moveTo({cx + rx, cy});
    path.cubicTo({cx + rx, cy + k * ry}, {cx + k * rx, cy + ry}, {cx, cy + ry});
    path.cubicTo({cx - k * rx, cy + ry}, {cx - rx, cy + k * ry}, {cx - rx, cy});
    path.cubicTo({cx - rx, cy - k * ry}, {cx - k * rx, cy - ry}, {cx, cy - ry});
    path.cubicTo({cx + k * rx, cy - ry}, {cx + rx, cy - k * ry}, {cx + rx, cy});
    path.close();
}

void keepShape(CreateContext& c, VectorPath path) {
    if (c.drawing != nullptr && !path.empty())
        c.drawing->items.emplace_back(DrawnShape{std::move(path), false, 0});
}

} // namespace

// The record's star at the path's last point, standing on it with its top
// away from the seal centre.
void drawCornerStar(CreateContext& c, const RingLine& record) {
    const RingPath& path = c.lettering.path;
    if (path.L < 0) return;
    const double x = path.x[static_cast<std::size_t>(path.L)];
    const double y = path.y[static_cast<std::size_t>(path.L)];
    const int star = record.starIndex + 1;
    c.glyphs.setGlyphFont(record.pointSize[0], starFace(star), lineStyle(record, 0),
                          c.geometry.sealPx);
    const double phi = std::atan(x == 0 ? y / 0.5 : y / x);
    int angle = 1080 - roundHalfEven(phi * 720 / std::numbers::pi);
    auto distance2 = [&](double a) {
        const double dx = x - 10 * std::cos(a);
        const double dy = y - 10 * std::sin(a);
        return dx * dx + dy * dy;
    };
    if (distance2(phi) > distance2(phi + std::numbers::pi)) angle += 720;
    const Point at = onSeal(c, path, path.L);
    const char symbol[] = {static_cast<char>(starCode(star)), '\0'};
    noteGlyphDrawn(c, c.glyphs.drawGlyph(symbol, angle, at.x, at.y, false, record.inverted, c.work,
                                         c.ink, c.trig));
}

void fillRingBand(CreateContext& c, int h) {
    const int d = c.ringInset;
    Canvas canvas(c.work);
    canvas.penColour = canvas.brushColour = c.ink;
    const int half = c.geometry.centre();
    if (elliptic(c)) {
        const int rx = c.contour.radiusXPx;
        const int ry = c.contour.radiusYPx;
        canvas.ellipse(-rx + d + half, -ry + d + half, rx - d + half, ry - d + half);
        canvas.brushColour = kWhite;
        canvas.ellipse(-rx + d + h + half, -ry + d + h + half, rx - d - h + half,
                       ry - d - h + half);
        VectorPath band;
        band.evenOdd = true;
        addEllipse(band, -rx + d + half, -ry + d + half, rx - d + half, ry - d + half);
        addEllipse(band, -rx + d + h + half, -ry + d + h + half, rx - d - h + half,
                   ry - d - h + half);
        keepShape(c, std::move(band));
        return;
    }
    RingPath& outer = c.lettering.outer;
    RingPath& inner = c.lettering.inner;
    buildPolygonPath(outer, c.contour, d);
    buildPolygonPath(inner, c.contour, d + h);
    for (int i = 0; i < inner.L; ++i) {
        const std::array corners{onSeal(c, outer, i), onSeal(c, inner, i), onSeal(c, inner, i + 1),
                                 onSeal(c, outer, i + 1)};
        canvas.polygon(corners);
    }
    if (c.drawing == nullptr || inner.L <= 0) return;
    // The strip those quadrilaterals tile: along the outer edge and back
    // along the inner one (on a closed outline the two seams cancel), each
    // edge straightened where it was traced pixel by pixel.
    const auto edge = [&](const RingPath& path) {
        std::vector<PointF> points;
        for (int i = 0; i <= inner.L; ++i) {
            // A polygon of the bitmap runs through its corners' pixel centres.
            const Point p = onSeal(c, path, i);
            points.push_back({p.x + 0.5, p.y + 0.5});
        }
        return simplified(points, kStraightenPx);
    };
    const std::vector<PointF> outside = edge(outer);
    const std::vector<PointF> inside = edge(inner);
    VectorPath band;
    band.moveTo(outside.front());
    for (std::size_t i = 1; i < outside.size(); ++i)
        band.lineTo(outside[i]);
    for (auto p = inside.rbegin(); p != inside.rend(); ++p)
        band.lineTo(*p);
    band.close();
    keepShape(c, std::move(band));
}

void drawRingText(CreateContext& context) {
    LetteringState& l = context.lettering;
    l.ringCharTotal = 0;
    // Today's layout sets letters of UTF-8, the classic one bytes.
    const bool letters = !context.design.rings.classicLayout;
    for (int k = 1; k <= kRingRecords; ++k)
        for (const std::string& text : context.lines.ringLines[k].text)
            l.ringCharTotal = static_cast<std::uint16_t>(
                l.ringCharTotal + (letters ? utf8LetterCount(text) : text.size()));
    l.ringCharsPlaced = 0;
    l.drawn.assign(kRingRecords + 1, {});
    for (int record = 1; record <= kRingRecords; ++record) {
        l.record = record;
        drawRingRecord(context, record);
    }
    innerOutlineRing(context);
}

void drawRingRecord(CreateContext& c, int index) {
    const RingLine& record = c.lines.ringLines[index];
    const RingSettings& settings = c.design.rings;
    const auto spacing = static_cast<std::int16_t>(settings.letterSpacingTenths);
    const int m = pixels(c, spacing / 10.0);
    c.ringInset += pixels(c, record.indentAboveMm);

    const int upper = firstCharHeight(c, record, 0);
    const int lower = firstCharHeight(c, record, 1);
    int h = settings.minBandHeight ? std::min(upper, lower) : std::max(upper, lower);
    if (h == 0) h = std::max(upper, lower); // one text empty: the other's height
    if (record.inverted) fillRingBand(c, h);
    c.ringInset += h;
    c.lettering.bandHeight = h;

    const bool hasText = !record.text[0].empty() || !record.text[1].empty();
    // A record without text places nothing: its path is not needed.
    if (hasText && !settings.classicLayout) {
        buildRingPath(c.lettering.path, c.contour, c.ringInset);
        letterCentred(c, index, m);
        c.ringInset += pixels(c, record.indentBelowMm);
    } else if (hasText) {
        Placement placement{c, record, m};
        placement.W = {measureRunWidth(placement, record.text[0], 0),
                       measureRunWidth(placement, record.text[1], 1)};
        placement.Wsum = placement.W[0] + placement.W[1];
        placement.elliptic = elliptic(c);
        if (placement.elliptic) {
            buildEllipsePath(c.lettering.path, c.contour, c.ringInset);
            placement.F = record.text[0].empty() || record.text[1].empty();
            placeTextsOnPath(placement, record.text[0], record.text[1]);
        } else if (settings.splitBySides) {
            splitBySides(c, placement);
        } else {
            const bool stars = settings.cornerStars;
            buildPolygonPath(c.lettering.path, c.contour, c.ringInset, [&] {
                if (stars) drawCornerStar(c, record);
            });
            placeTextsOnPath(placement, record.text[0], record.text[1]);
        }
        c.ringInset += pixels(c, record.indentBelowMm);
    }

    const int u = pixels(c, record.underlineMm);
    if (record.underlineMm > 0) fillRingBand(c, u);
    c.ringInset += u;
}

void innerOutlineRing(CreateContext& c) {
    const int t = pixels(c, c.design.rings.innerRingThicknessMm);
    if (t > 0) fillRingBand(c, t);
    c.ringInset += t;
}

} // namespace orvello
