#include "render/painted_layer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace orvello {

LayerCapture::LayerCapture(CreateContext& context) : context_(context) {
    if (context.drawing != nullptr) before_ = context.work;
}

namespace {

// The columns [first, last] where two rows of `width` pixels differ; first
// is -1 when they do not. Whole rows and blocks are compared at a time: a
// pass leaves most of the seal as it was.
std::pair<int, int> differingColumns(const Colour* now, const Colour* was, int width) {
    const auto bytes = [](int pixels) { return static_cast<std::size_t>(pixels) * sizeof(Colour); };
    if (std::memcmp(now, was, bytes(width)) == 0) return {-1, -1};
    constexpr int kBlock = 16;
    int first = 0;
    while (first + kBlock <= width && std::memcmp(now + first, was + first, bytes(kBlock)) == 0)
        first += kBlock;
    while (now[first] == was[first])
        ++first;
    int last = width - 1;
    while (last - kBlock >= first &&
           std::memcmp(now + last - kBlock + 1, was + last - kBlock + 1, bytes(kBlock)) == 0)
        last -= kBlock;
    while (now[last] == was[last])
        --last;
    return {first, last};
}

} // namespace

void LayerCapture::keep(bool dots) {
    if (context_.drawing == nullptr) return;
    const Bitmap& after = context_.work;
    int left = after.width(), top = after.height(), right = -1, bottom = -1;
    for (int y = 0; y < after.height(); ++y) {
        const auto [first, last] =
            differingColumns(after.row(y).data(), before_.row(y).data(), after.width());
        if (first < 0) continue;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    if (right < 0) return;
    PaintedLayer layer{left, top, right - left + 1, bottom - top + 1, {}, dots};
    layer.cells.resize(static_cast<std::size_t>(layer.width) * layer.height);
    // Untouched 0, inked 1, whitened 2, worked out without a branch so that
    // whole rows are classed a vector at a time.
    static_assert(static_cast<int>(LayerCell::Untouched) == 0 &&
                  static_cast<int>(LayerCell::Inked) == 1 &&
                  static_cast<int>(LayerCell::Whitened) == 2);
    auto* cell = reinterpret_cast<std::uint8_t*>(layer.cells.data());
    for (int y = top; y <= bottom; ++y, cell += layer.width) {
        const Colour* now = after.row(y).data() + left;
        const Colour* was = before_.row(y).data() + left;
        for (int x = 0; x < layer.width; ++x)
            cell[x] = static_cast<std::uint8_t>(static_cast<int>(now[x] != was[x]) *
                                                (1 + static_cast<int>(now[x] == kWhite)));
    }
    context_.drawing->items.emplace_back(std::move(layer));
}

} // namespace orvello
