#include "render/centre_picture.h"

#include "platform/numbers.h"
#include "render/centre_lines.h"
#include "render/halftone.h"
#include "render/inner_room.h"
#include "render/layer_trace.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace orvello {

namespace {

// Half the side of the largest centred square inside the innermost ring.
int autosizeHalf(CreateContext& c) {
    const int d = c.ringInset;
    const ContourState& contour = c.contour;
    if (contour.isEllipse != 0)
        return contour.radiusXPx < contour.radiusYPx ? contour.radiusXPx - d
                                                     : contour.radiusYPx - d;
    RingPath& path = c.lettering.outer;
    buildPolygonPath(path, contour, d);
    // The nearest path point, but never more than 316 pixels out (on the
    // window's seal).
    const double scale = c.geometry.dieScale;
    long long nearest = std::llround(100000 * scale * scale);
    for (int i = 0; i <= path.L; ++i) {
        const long long x = path.x[static_cast<std::size_t>(i)];
        const long long y = path.y[static_cast<std::size_t>(i)];
        nearest = std::min(nearest, x * x + y * y);
    }
    return roundHalfEven(std::sqrt(static_cast<double>(nearest)));
}

// Where an autosized emblem goes in today's layout: the largest square
// inside the innermost ring clear of the centre lines, above or below them;
// behind them, their letters cleared round, when neither leaves it a third
// of the room.
struct EmblemBox {
    double half = 0;
    double centreY = 0; // from the seal's centre
    bool behind = false;
};

EmblemBox fittedEmblemBox(CreateContext& c, const CentreBlock& block) {
    const InnerRoom room(c);
    const double whole = room.centredSquare();
    if (block.empty()) return {whole, 0, false};
    const double gap = c.geometry.pixels(kClearanceMm);
    const double top = static_cast<double>(block.top()) - gap;
    const double bottom = static_cast<double>(block.bottom()) + gap;
    const double above = room.squareFrom(top, true);
    const double below = room.squareFrom(bottom, false);
    if (std::max(above, below) < whole / 3) return {whole, 0, true};
    // Above unless below is plainly larger: a die, its lengths rounded on
    // a finer grid, must choose as the window did.
    const double plainly = 2 * c.geometry.dieScale;
    if (above + plainly >= below) return {above, top - above, false};
    return {below, bottom + below, false};
}

// Nearest-pixel source index for target offset t in -r..r over n pixels.
int source(long long t, long long r, long long n) {
    const long long s = (t + r) * n / r / 2;
    return static_cast<int>(s > n - 1 ? s - 1 : s);
}

// The picture's pixels darker than 384 - brightness, row by row. Pure white
// (765) is paper at every brightness.
std::vector<std::uint8_t> thresholded(const Bitmap& picture, int brightness) {
    constexpr int kWhiteLightness = 765;
    const int threshold = std::min(kWhiteLightness, 384 - brightness);
    const int w = picture.width();
    std::vector<std::uint8_t> dark(static_cast<std::size_t>(w) * picture.height());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < w; ++x)
            dark[static_cast<std::size_t>(y) * w + x] = lightness(picture.at(x, y)) < threshold;
    return dark;
}

// The emblem in a drawing: its own picture traced and laid over the 2r + 1
// pixels it covers each way, so its edges are smooth at any size.
void keepTracedPicture(CreateContext& c, std::span<const std::uint8_t> dark, int w, int h,
                       const MaskPlacement& at) {
    if (c.drawing == nullptr) return;
    VectorPath outline = tracedPicture(dark, w, h, at);
    if (!outline.empty()) c.drawing->items.emplace_back(DrawnShape{std::move(outline), false, 0});
}

} // namespace

bool imposeEmblem(CreateContext& c, const CentreBlock& lines) {
    const EmblemSettings& settings = c.design.emblem;
    const Bitmap& picture = c.design.emblemBitmap;
    const int w = picture.width();
    const int h = picture.height();
    // The picture at its own size on the window's seal.
    long long rx = std::llround(static_cast<double>(w / 2) * c.geometry.dieScale);
    long long ry = std::llround(static_cast<double>(h / 2) * c.geometry.dieScale);
    EmblemBox box;
    if (settings.autosize && c.design.rings.classicLayout) {
        rx = ry = autosizeHalf(c);
    } else if (settings.autosize) {
        box = fittedEmblemBox(c, lines);
        rx = ry = std::llround(box.half);
    }
    rx = rx * settings.scaleXPercent / 100;
    ry = ry * settings.scaleYPercent / 100;
    if (rx == 0) rx = 1;
    if (ry == 0) ry = 1;
    const long long cx = c.geometry.pixels(settings.offsetXMm) + c.geometry.centre();
    const long long cy =
        c.geometry.pixels(settings.offsetYMm) + c.geometry.centre() + std::llround(box.centreY);
    if (w == 0 || h == 0 || rx < 0 || ry < 0) return false; // an empty picture imposes nothing

    // Columns that land on the bitmap, and the picture column each reads.
    const long long firstI = std::max(-rx, -cx);
    const long long lastI = std::min(rx, c.work.width() - 1 - cx);
    std::vector<int> columns;
    for (long long i = firstI; i <= lastI; ++i)
        columns.push_back(source(i, rx, w));
    // Progress by the rows laid, written when the percentage changes.
    int shown = -1;
    const Colour ink = c.ink & kColourMask;
    // Row j of the emblem onto the seal, `dark` holding 1 where the picture
    // column `reads[k]` inks seal column cx + firstI + k.
    auto lay = [&](long long j, const std::uint8_t* dark, std::span<const int> reads) {
        const auto pct = static_cast<int>((j + ry) * 100 / (2 * ry));
        if (pct != shown) c.progress.write(Stage::CentrePicture, shown = pct);
        const long long y = cy + j;
        if (y < 0 || y >= c.work.height()) return;
        Colour* out = c.work.row(static_cast<int>(y)).data() + (cx + firstI);
        for (std::size_t k = 0; k < reads.size(); ++k)
            if (dark[reads[k]] != 0) out[k] = ink;
    };
    const long long lastRow = std::min(ry, c.work.height() - 1 - cy);
    if (!settings.halftone) {
        const std::vector<std::uint8_t> dark = thresholded(picture, settings.brightness);
        for (long long j = std::max(-ry, -cy); j <= lastRow; ++j)
            lay(j, dark.data() + static_cast<std::size_t>(source(j, ry, h)) * w, columns);
        keepTracedPicture(c, dark, w, h,
                          {static_cast<double>(cx - rx), static_cast<double>(cy - ry),
                           (2.0 * static_cast<double>(rx) + 1) / w,
                           (2.0 * static_cast<double>(ry) + 1) / h});
        return box.behind;
    }
    // With halftone the dots stand at the seal's columns, a row for each of
    // the emblem's. Rows just above the seal still pass their error down (a
    // seal's height of them: an emblem grown far past the seal would cost
    // seconds for dots nobody sees); rows below it are not needed.
    const long long firstRow = std::max(-ry, -cy - c.work.height());
    std::vector<int> inOrder(columns.size());
    std::iota(inOrder.begin(), inOrder.end(), 0);
    diffuseRows(
        static_cast<int>(std::max(0LL, lastRow - firstRow + 1)), static_cast<int>(columns.size()),
        settings.brightness,
        [&](int r, std::span<float> grey) {
            const int y = source(firstRow + r, ry, h);
            for (std::size_t k = 0; k < columns.size(); ++k)
                grey[k] = static_cast<float>(lightness(picture.at(columns[k], y)));
        },
        [&](int r, std::span<const std::uint8_t> dots) {
            lay(firstRow + r, dots.data(), inOrder);
        });
    return box.behind;
}

} // namespace orvello
