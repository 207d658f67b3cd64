#include "render/ring_pass.h"

#include "platform/controls/field_numbers.h"
#include "platform/numbers.h"
#include "platform/raster.h"
#include "render/centre_picture.h"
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
    return c.contour.ContourIsEllipse != 0;
}

Point onSeal(const CreateContext& c, const RingPath& path, int i) {
    const int half = c.geometry.ImagePx / 2;
    return {path.x[static_cast<std::size_t>(i)] + half, path.y[static_cast<std::size_t>(i)] + half};
}

// The height of a text's first character in its line's font; 0 when empty.
int firstCharHeight(CreateContext& c, const linetype& record, int line) {
    const auto j = static_cast<std::size_t>(line);
    c.glyphs.setsf(record.size[j], record.font[j], lineStyle(record, line), c.geometry.ImagePx);
    return record.text[j].empty() ? 0
                                  : c.glyphs.height(std::string_view(record.text[j]).substr(0, 1));
}

} // namespace

// The record's star at the path's last point, standing on it with its top
// away from the seal centre.
void cornerStar(CreateContext& c, const linetype& record) {
    const RingPath& path = c.lettering.path;
    if (path.L < 0) return;
    const double x = path.x[static_cast<std::size_t>(path.L)];
    const double y = path.y[static_cast<std::size_t>(path.L)];
    const int star = record.star + 1;
    c.glyphs.setsf(record.size[0], StarFonts(star), lineStyle(record, 0), c.geometry.ImagePx);
    const double phi = std::atan(x == 0 ? y / 0.5 : y / x);
    int angle = 1080 - Round(phi * 720 / std::numbers::pi);
    auto distance2 = [&](double a) {
        const double dx = x - 10 * std::cos(a);
        const double dy = y - 10 * std::sin(a);
        return dx * dx + dy * dy;
    };
    if (distance2(phi) > distance2(phi + std::numbers::pi)) angle += 720;
    const Point at = onSeal(c, path, path.L);
    const char symbol[] = {static_cast<char>(StarChars(star)), '\0'};
    c.glyphs.putchar(symbol, angle, at.x, at.y, false, record.inverse, c.work, c.ink, c.trig);
}

void putband(CreateContext& c, int h) {
    const int d = c.RingInset;
    Canvas canvas(c.work);
    canvas.penColour = canvas.brushColour = c.ink;
    const int half = c.geometry.ImagePx / 2;
    if (elliptic(c)) {
        const int rx = c.contour.RadiusXPx;
        const int ry = c.contour.RadiusYPx;
        canvas.ellipse(-rx + d + half, -ry + d + half, rx - d + half, ry - d + half);
        canvas.brushColour = kWhite;
        canvas.ellipse(-rx + d + h + half, -ry + d + h + half, rx - d - h + half,
                       ry - d - h + half);
        return;
    }
    RingPath& outer = c.lettering.outer;
    RingPath& inner = c.lettering.inner;
    polygonPath(outer, c.contour, d);
    polygonPath(inner, c.contour, d + h);
    for (int i = 0; i < inner.L; ++i) {
        const std::array corners{onSeal(c, outer, i), onSeal(c, inner, i), onSeal(c, inner, i + 1),
                                 onSeal(c, outer, i + 1)};
        canvas.polygon(corners);
    }
}

void puttext(CreateContext& context) {
    LetteringState& l = context.lettering;
    l.RingCharTotal = 0;
    for (int k = 1; k <= kRingRecords; ++k)
        for (const std::string& text : context.lines.RingLines[k].text)
            l.RingCharTotal = static_cast<std::uint16_t>(l.RingCharTotal + text.size());
    l.RingCharsPlaced = 0;
    for (int record = 1; record <= kRingRecords; ++record)
        circleline(context, record);
    innerOutlineRing(context);
    if (context.controls.rings.centrePicture.checked()) imposeCentrePicture(context);
}

void circleline(CreateContext& c, int index) {
    const linetype& record = c.lines.RingLines[index];
    const RingControls& controls = c.controls.rings;
    const auto spacing = static_cast<std::int16_t>(controls.letterSpacing.position());
    const int m = pixels(c, spacing / 10.0);
    c.RingInset += pixels(c, record.upindent);

    const int upper = firstCharHeight(c, record, 0);
    const int lower = firstCharHeight(c, record, 1);
    int h = controls.smallerHeight.checked() ? std::min(upper, lower) : std::max(upper, lower);
    if (h == 0) h = std::max(upper, lower); // one text empty: the other's height
    if (record.inverse) putband(c, h);
    c.RingInset += h;

    const bool hasText = !record.text[0].empty() || !record.text[1].empty();
    // A record without text places nothing: its path is not needed.
    if (hasText) {
        Placement placement{c, record, m};
        placement.W = {runwidth(placement, record.text[0], 0),
                       runwidth(placement, record.text[1], 1)};
        placement.Wsum = placement.W[0] + placement.W[1];
        placement.elliptic = elliptic(c);
        if (placement.elliptic) {
            ellipsePath(c.lettering.path, c.contour, c.RingInset);
            placement.F = record.text[0].empty() || record.text[1].empty();
            putpair(placement, record.text[0], record.text[1]);
        } else if (controls.splitBySides.checked()) {
            splitBySides(c, placement);
        } else {
            const bool stars = controls.cornerStars.checked();
            polygonPath(c.lettering.path, c.contour, c.RingInset, [&] {
                if (stars) cornerStar(c, record);
            });
            putpair(placement, record.text[0], record.text[1]);
        }
        c.RingInset += pixels(c, record.downindent);
    }

    const int u = pixels(c, record.underline);
    if (record.underline > 0) putband(c, u);
    c.RingInset += u;
}

void innerOutlineRing(CreateContext& c) {
    const int t = pixels(c, fieldNumber(c.controls.rings.outlineThickness));
    if (t > 0) putband(c, t);
    c.RingInset += t;
}

} // namespace orvello
