#include "render/centre_picture.h"

#include "platform/numbers.h"
#include "render/centre_lines.h"
#include "render/halftone.h"
#include "render/inner_room.h"
#include "render/layer_trace.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>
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

// How far each row of the picture's ink reaches from its middle column, to
// the outer edge of its farthest pixel, a fraction of half its width; -1
// for a row without ink. `dark` marks the ink; without it (a halftone)
// every pixel that is not white is.
std::vector<double> inkReach(const Bitmap& picture, std::span<const std::uint8_t> dark) {
    const int w = picture.width();
    const auto ink = [&](int x, int y) {
        return dark.empty() ? picture.at(x, y) != kWhite
                            : dark[static_cast<std::size_t>(y) * w + x] != 0;
    };
    // The farther edge of pixel x from the middle; the row's outermost
    // pixels of ink reach farthest.
    const auto reachOf = [w](int x) {
        return std::max(std::abs(2.0 * x - w), std::abs(2.0 * x + 2 - w)) / w;
    };
    std::vector<double> reach(static_cast<std::size_t>(picture.height()), -1);
    for (int y = 0; y < picture.height(); ++y) {
        int first = 0;
        while (first < w && !ink(first, y))
            ++first;
        if (first == w) continue;
        int last = w - 1;
        while (!ink(last, y))
            --last;
        reach[static_cast<std::size_t>(y)] = std::max(reachOf(first), reachOf(last));
    }
    return reach;
}

// The runs [from, to) of seal columns a picture row inks, where seal column
// k reads picture column `columns[k]`.
std::vector<std::pair<std::size_t, std::size_t>> inkedRuns(const std::uint8_t* dark,
                                                           const std::vector<int>& columns) {
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    for (std::size_t k = 0; k < columns.size(); ++k) {
        if (dark[columns[k]] == 0) continue;
        if (!runs.empty() && runs.back().second == k)
            ++runs.back().second;
        else
            runs.emplace_back(k, k + 1);
    }
    return runs;
}

// Where an autosized emblem goes in today's layout: its half side, its
// centre's height from the seal's centre, and whether it stands behind the
// centre lines.
struct EmblemBox {
    double half = 0;
    double centreY = 0;
    bool behind = false;
};

// Lays the autosized emblem out with the centre lines: alone, the largest
// whose ink stays inside the innermost ring; with lines, the emblem and the
// lines as one group centred on the seal, the emblem above them (below when
// that makes it plainly larger), the lines moved to make room; behind them,
// their letters cleared round, when neither leaves it a third of its size
// alone.
EmblemBox groupWithLines(CreateContext& c, CentreBlock& block, std::span<const std::uint8_t> dark) {
    const InnerRoom room(c);
    const std::vector<double> reach = inkReach(c.design.emblemBitmap, dark);
    if (reach.empty()) return {}; // an empty picture imposes nothing
    const auto rows = static_cast<double>(reach.size());
    // The emblem of half side s centred `yc` down, the lines moved `by`
    // down: every row of ink and every line inside the ring.
    const auto fits = [&](double s, double yc, double by) {
        for (double y = std::ceil(yc - s); y <= yc + s; ++y) {
            const auto v = static_cast<std::size_t>(
                std::clamp((y - yc + s) * rows / (2 * s + 1), 0.0, rows - 1));
            if (reach[v] >= 0 && s * reach[v] > room.rowHalf(y)) return false;
        }
        for (const SetCentreLine& line : block.lines)
            for (auto y = static_cast<double>(line.top); y < static_cast<double>(line.bottom); ++y)
                if (line.halfWidth > room.rowHalf(y + by)) return false;
        return true;
    };
    const double gap = c.geometry.pixels(kClearanceMm);
    // The largest half side centred `yc` down, the lines moved `side` times
    // the half side and half the gap.
    const auto largest = [&](double yc, int side) {
        return largestFitting(2 * room.centredSquare() + 2,
                              [&](double s) { return fits(s, yc, side * (s + gap / 2)); });
    };
    const double whole = largest(0, 0);
    if (block.empty()) return {whole, 0, false};
    // The emblem's edge `gap` from the lines: its centre half the lines'
    // height and the gap off the seal's, the lines as far the other way.
    const double offset = (gap + static_cast<double>(block.height)) / 2;
    const double above = largest(-offset, 1);
    const double below = largest(offset, -1);
    if (std::max(above, below) < whole / 3) return {whole, 0, true};
    const bool down = below > above + 2 * c.geometry.dieScale;
    const double half = down ? below : above;
    block.move(std::llround(down ? -(half + gap / 2) : half + gap / 2));
    return {half, down ? offset : -offset, false};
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

bool imposeEmblem(CreateContext& c, CentreBlock& lines) {
    const EmblemSettings& settings = c.design.emblem;
    const Bitmap& picture = c.design.emblemBitmap;
    const int w = picture.width();
    const int h = picture.height();
    // The picture's dark pixels, found once: an autosized emblem is sized by
    // them too.
    const std::vector<std::uint8_t> dark =
        settings.halftone ? std::vector<std::uint8_t>() : thresholded(picture, settings.brightness);
    // The picture at its own size on the window's seal.
    long long rx = std::llround(static_cast<double>(w / 2) * c.geometry.dieScale);
    long long ry = std::llround(static_cast<double>(h / 2) * c.geometry.dieScale);
    EmblemBox box;
    if (settings.autosize && c.design.rings.classicLayout) {
        rx = ry = autosizeHalf(c);
    } else if (settings.autosize) {
        box = groupWithLines(c, lines, dark);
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
    // The seal's row under row j of the emblem, from its column cx + firstI;
    // none off the seal.
    auto rowUnder = [&](long long j) -> Colour* {
        const auto pct = static_cast<int>((j + ry) * 100 / (2 * ry));
        if (pct != shown) c.progress.write(Stage::CentrePicture, shown = pct);
        const long long y = cy + j;
        if (y < 0 || y >= c.work.height()) return nullptr;
        return c.work.row(static_cast<int>(y)).data() + (cx + firstI);
    };
    const long long lastRow = std::min(ry, c.work.height() - 1 - cy);
    if (!settings.halftone) {
        // A picture row is laid on the seal rows it covers as the runs of
        // seal columns it inks, found once for them all.
        std::vector<std::pair<std::size_t, std::size_t>> runs;
        int runsOfRow = -1;
        for (long long j = std::max(-ry, -cy); j <= lastRow; ++j) {
            const int row = source(j, ry, h);
            if (row != runsOfRow) {
                runs = inkedRuns(dark.data() + static_cast<std::size_t>(row) * w, columns);
                runsOfRow = row;
            }
            if (Colour* out = rowUnder(j); out != nullptr)
                for (const auto& [from, to] : runs)
                    std::fill(out + from, out + to, ink);
        }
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
    diffuseRows(
        static_cast<int>(std::max(0LL, lastRow - firstRow + 1)), static_cast<int>(columns.size()),
        settings.brightness,
        [&](int r, std::span<float> grey) {
            const int y = source(firstRow + r, ry, h);
            for (std::size_t k = 0; k < columns.size(); ++k)
                grey[k] = static_cast<float>(lightness(picture.at(columns[k], y)));
        },
        [&](int r, std::span<const std::uint8_t> dots) {
            if (Colour* out = rowUnder(firstRow + r); out != nullptr)
                for (std::size_t k = 0; k < dots.size(); ++k)
                    if (dots[k] != 0) out[k] = ink;
        });
    return box.behind;
}

} // namespace orvello
