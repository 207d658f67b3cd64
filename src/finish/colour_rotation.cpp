/*
 * Repaints the seal's ink in one colour, in place or while turning it. Turning draws into a
 * scratch bitmap and copies the result back, so source pixels are not overwritten while they are
 * still needed. The two differ in what counts as ink: recolouring leaves near-white pixels alone,
 * while turning paints everything below pure white.
 */
#include "finish/colour_rotation.h"

#include "platform/raster.h"

#include <algorithm>

namespace orvello {

namespace {

constexpr Colour kBackgroundFrom = 0xFFFFF0; // near-white counts as paper

} // namespace

// Red is the lowest byte: (255, 0, 0) gives 0x0000FF.
Colour inkFromTrackBars(int red, int green, int blue) {
    return static_cast<Colour>(red + 256 * green + 65536 * blue) & kColourMask;
}

void recolourInk(Bitmap& seal, Colour ink, ProgressSink& progress) {
    const int width = seal.width();
    const Colour pen = ink & kColourMask;
    // Column by column as the progress counts, in bands of columns taken row
    // by row, which the memory reads far faster.
    constexpr int kBand = 32;
    // A width of 70 gives bands starting at 0, 32 and 64, the last one 6 columns wide.
    for (int band = 0; band < width; band += kBand) {
        const int end = std::min(band + kBand, width);
        for (int y = 0; y < seal.height(); ++y)
            for (Colour& pixel : seal.row(y).subspan(static_cast<std::size_t>(band),
                                                     static_cast<std::size_t>(end - band)))
                if (pixel < kBackgroundFrom) pixel = pen;
        for (int x = band; x < end; ++x)
            progress.write(Stage::Colours, x * 100 / (width - 1));
    }
}

void rotateInk(Bitmap& seal, Bitmap& scratch, int degrees, Colour ink, const TrigTables& trig,
               ProgressSink& progress, int centre) {
    // The width serves for both axes, so the seal has to be square and the scratch bitmap at least
    // as large.
    const int side = seal.width();
    fillRect(scratch, {0, 0, side - 1, side - 1}, kWhite);
    // The tables have four entries per degree: -90 becomes -360 and then 1080. Degrees must lie in
    // -360..720 to stay within them.
    int a = degrees * 4;
    if (a < 0) a += 1440;
    const long long c = trig.cosine[a];
    const long long s = trig.sine[a];
    const Colour pen = ink & kColourMask;
    for (int i = -centre; i < side - centre; ++i) {
        for (int j = -centre; j < side - centre; ++j) {
            if (seal.pixel(i + centre, j + centre) >= kWhite) continue;
            // Each product divided on its own, truncating.
            const long long x = c * i / 1000 - s * j / 1000 + centre;
            const long long y = c * j / 1000 + s * i / 1000 + centre;
            if (y < 0 || y >= scratch.height()) continue;
            if (x >= 0 && x < scratch.width())
                scratch.set(static_cast<int>(x), static_cast<int>(y), pen);
            // The right-hand neighbour is painted too, since truncation can send two source pixels
            // to one target and leave gaps beside it.
            if (x + 1 >= 0 && x + 1 < scratch.width())
                scratch.set(static_cast<int>(x + 1), static_cast<int>(y), pen);
        }
        progress.write(Stage::Rotation, (i + centre) * 100 / (side - 1));
    }
    fillRect(seal, {0, 0, side - 1, side - 1}, kWhite);
    copyRect(seal, 0, 0, scratch, {0, 0, side - 1, side - 1}, CopyMode::Copy);
}

} // namespace orvello
