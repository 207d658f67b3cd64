#include "finish/colour_rotation.h"

#include "platform/raster.h"

#include <algorithm>

namespace orvello {

namespace {

constexpr int kSide = 768;
constexpr int kCentre = 384;
constexpr Colour kBackgroundFrom = 0xFFFFF0; // near-white counts as paper

} // namespace

Colour inkFromTrackBars(int red, int green, int blue) {
    return static_cast<Colour>(red + 256 * green + 65536 * blue) & kColourMask;
}

void recolourInk(Bitmap& seal, Colour ink, ProgressSink& progress) {
    const int width = std::min(seal.width(), kSide);
    const int height = std::min(seal.height(), kSide);
    const Colour pen = ink & kColourMask;
    // Column by column as the progress counts, in bands of columns taken row
    // by row, which the memory reads far faster.
    constexpr int kBand = 32;
    for (int band = 0; band < kSide; band += kBand) {
        const int end = std::min(band + kBand, width);
        for (int y = 0; y < height && band < end; ++y)
            for (Colour& pixel : seal.row(y).subspan(static_cast<std::size_t>(band),
                                                     static_cast<std::size_t>(end - band)))
                if (pixel < kBackgroundFrom) pixel = pen;
        for (int x = band; x < band + kBand; ++x)
            progress.write(Stage::Colours, x * 100 / (kSide - 1));
    }
}

void rotateInk(Bitmap& seal, Bitmap& scratch, int degrees, Colour ink, const TrigTables& trig,
               ProgressSink& progress) {
    fillRect(scratch, {0, 0, kSide - 1, kSide - 1}, kWhite);
    int a = degrees * 4;
    if (a < 0) a += 1440;
    const long long c = trig.cosine[a];
    const long long s = trig.sine[a];
    const Colour pen = ink & kColourMask;
    for (int i = -kCentre; i < kCentre; ++i) {
        for (int j = -kCentre; j < kCentre; ++j) {
            if (seal.pixel(i + kCentre, j + kCentre) >= kWhite) continue;
            // Each product divided on its own, truncating.
            const long long x = c * i / 1000 - s * j / 1000 + kCentre;
            const long long y = c * j / 1000 + s * i / 1000 + kCentre;
            if (y < 0 || y >= scratch.height()) continue;
            if (x >= 0 && x < scratch.width())
                scratch.set(static_cast<int>(x), static_cast<int>(y), pen);
            if (x + 1 >= 0 && x + 1 < scratch.width())
                scratch.set(static_cast<int>(x + 1), static_cast<int>(y), pen);
        }
        progress.write(Stage::Rotation, (i + kCentre) * 100 / (kSide - 1));
    }
    fillRect(seal, {0, 0, kSide - 1, kSide - 1}, kWhite);
    copyRect(seal, 0, 0, scratch, {0, 0, kSide - 1, kSide - 1}, CopyMode::Copy);
}

} // namespace orvello
