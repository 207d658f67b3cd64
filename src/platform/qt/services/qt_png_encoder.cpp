#include "platform/qt/services/qt_png_encoder.h"

#include "platform/user_error.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orvello::qt {

namespace {

// zlib's fastest level: a seal's few colours in long runs compress nearly
// as well as at the default, in a fraction of the time.
constexpr int kFastCompressionQuality = 80;

QRgb opaque(Colour c) {
    return qRgba(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                 static_cast<int>((c >> 16) & 0xFF), 255);
}

// The seal's pixels as indices into its colours, white first, while there
// are at most 256 of them: a seal is ink on paper, and a palette PNG of it
// is a quarter of the pixels or less to filter and compress.
struct Indexed {
    QList<Colour> colours{kWhite};
    std::vector<uchar> indices;
};

std::optional<Indexed> indexed(const Bitmap& seal, int side) {
    Indexed result;
    // Past the seal's edge is paper, index 0.
    result.indices.assign(static_cast<std::size_t>(side) * side, 0);
    const auto inside = static_cast<std::size_t>(std::clamp(seal.width(), 0, side));
    Colour last = kWhite;
    uchar lastIndex = 0;
    for (int y = 0; y < std::min(side, seal.height()); ++y) {
        uchar* to = result.indices.data() + static_cast<std::size_t>(y) * side;
        for (const Colour c : seal.row(y).first(inside)) {
            if (c != last) {
                auto found = std::find(result.colours.begin(), result.colours.end(), c);
                if (found == result.colours.end()) {
                    if (result.colours.size() == 256) return std::nullopt;
                    result.colours.push_back(c);
                    found = result.colours.end() - 1;
                }
                last = c;
                lastIndex = static_cast<uchar>(found - result.colours.begin());
            }
            *to++ = lastIndex;
        }
    }
    return result;
}

// A few colours, a byte a pixel.
QImage paletteImage(const Indexed& seal, int side) {
    QImage image(side, side, QImage::Format_Indexed8);
    QList<QRgb> table{qRgba(0, 0, 0, 0)};
    for (qsizetype i = 1; i < seal.colours.size(); ++i)
        table.push_back(opaque(seal.colours[i]));
    image.setColorTable(table);
    const uchar* from = seal.indices.data();
    for (int y = 0; y < side; ++y, from += side)
        std::copy_n(from, side, image.scanLine(y));
    return image;
}

// Eight pixels' bits, the first pixel in the high bit as PNG keeps them,
// and whether any of them is neither paper nor the ink.
struct EightPixels {
    unsigned bits;
    bool other;
};

#if defined(__SSE2__)
// The bits of a byte in the other order: SSE gives the first pixel the low bit.
constexpr std::array<uchar, 256> kReversed = [] {
    std::array<uchar, 256> r{};
    for (unsigned i = 0; i < 256; ++i)
        for (unsigned k = 0; k < 8; ++k)
            if ((i >> k & 1) != 0) r[i] |= static_cast<uchar>(0x80 >> k);
    return r;
}();

// Four pixels compared at once: a seal is read at the speed of memory.
EightPixels eightPixels(const Colour* p, Colour ink) {
    const __m128i white = _mm_set1_epi32(static_cast<int>(kWhite));
    const __m128i inkColour = _mm_set1_epi32(static_cast<int>(ink));
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 4));
    const __m128i paperA = _mm_cmpeq_epi32(a, white);
    const __m128i paperB = _mm_cmpeq_epi32(b, white);
    const int paper =
        _mm_movemask_ps(_mm_castsi128_ps(paperA)) | _mm_movemask_ps(_mm_castsi128_ps(paperB)) << 4;
    const int known =
        _mm_movemask_ps(_mm_castsi128_ps(_mm_or_si128(paperA, _mm_cmpeq_epi32(a, inkColour)))) |
        _mm_movemask_ps(_mm_castsi128_ps(_mm_or_si128(paperB, _mm_cmpeq_epi32(b, inkColour)))) << 4;
    return {kReversed[static_cast<unsigned>(~paper & 0xFF)], known != 0xFF};
}
#else
EightPixels eightPixels(const Colour* p, Colour ink) {
    EightPixels e{0, false};
    for (int k = 0; k < 8; ++k) {
        e.bits = e.bits << 1 | static_cast<unsigned>(p[k] != kWhite);
        e.other = e.other || (p[k] != kWhite && p[k] != ink);
    }
    return e;
}
#endif

// A seal of ink on paper, a bit a pixel straight from its rows (the common
// seal, read once); nothing when it holds more than one ink.
std::optional<QImage> inkImage(const Bitmap& seal, int side) {
    QImage image(side, side, QImage::Format_Mono);
    image.fill(0);
    const int inside = std::clamp(seal.width(), 0, side);
    Colour ink = kWhite;
    for (int y = 0; y < std::min(side, seal.height()); ++y) {
        const auto row = seal.row(y).first(static_cast<std::size_t>(inside));
        if (ink == kWhite) {
            const auto found = std::ranges::find_if(row, [](Colour c) { return c != kWhite; });
            if (found == row.end()) continue;
            ink = *found;
        }
        uchar* to = image.scanLine(y);
        bool other = false;
        int x = 0;
        for (; x + 8 <= inside; x += 8) {
            const EightPixels e = eightPixels(row.data() + x, ink);
            to[x >> 3] = static_cast<uchar>(e.bits);
            other = other || e.other;
        }
        for (; x < inside; ++x) {
            const Colour c = row[static_cast<std::size_t>(x)];
            if (c != kWhite) to[x >> 3] |= static_cast<uchar>(0x80 >> (x & 7));
            other = other || (c != kWhite && c != ink);
        }
        if (other) return std::nullopt;
    }
    QList<QRgb> table{qRgba(0, 0, 0, 0)};
    if (ink != kWhite) table.push_back(opaque(ink));
    image.setColorTable(table);
    return image;
}

QImage argbImage(const Bitmap& seal, int side) {
    QImage image(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < side; ++x) {
            const Colour c = seal.pixel(x, y);
            row[x] = c == kWhite ? qRgba(0, 0, 0, 0) : opaque(c);
        }
    }
    return image;
}

} // namespace

std::vector<std::uint8_t> QtPngEncoder::transparentPng(const Bitmap& seal, int side,
                                                       double pixelsPerMetre) {
    std::optional<QImage> twoColours = inkImage(seal, side);
    QImage image;
    if (twoColours) {
        image = std::move(*twoColours);
    } else {
        const std::optional<Indexed> few = indexed(seal, side);
        image = few ? paletteImage(*few, side) : argbImage(seal, side);
    }
    const auto dots = static_cast<int>(std::lround(pixelsPerMetre));
    image.setDotsPerMeterX(dots);
    image.setDotsPerMeterY(dots);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(kFastCompressionQuality);
    if (!writer.write(image))
        throw UserError("The seal could not be encoded as PNG.",
                        "Не удалось записать печать в PNG.");
    return {bytes.begin(), bytes.end()};
}

} // namespace orvello::qt
