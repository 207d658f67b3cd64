#include "render/painted_layer.h"

#include <algorithm>

namespace orvello {

LayerCapture::LayerCapture(CreateContext& context) : context_(context) {
    if (context.drawing != nullptr) before_ = context.work;
}

void LayerCapture::keep(bool dots) {
    if (context_.drawing == nullptr) return;
    const Bitmap& after = context_.work;
    int left = after.width(), top = after.height(), right = -1, bottom = -1;
    for (int y = 0; y < after.height(); ++y) {
        const auto now = after.row(y);
        const auto was = before_.row(y);
        const auto first = std::ranges::mismatch(now, was).in1;
        if (first == now.end()) continue;
        const auto last = std::ranges::mismatch(now.rbegin(), now.rend(), was.rbegin(), was.rend());
        left = std::min(left, static_cast<int>(first - now.begin()));
        right = std::max(right, static_cast<int>(now.rend() - last.in1) - 1);
        top = std::min(top, y);
        bottom = y;
    }
    if (right < 0) return;
    PaintedLayer layer{left, top, right - left + 1, bottom - top + 1, {}, dots};
    layer.cells.reserve(static_cast<std::size_t>(layer.width) * layer.height);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            const Colour now = after.at(x, y);
            layer.cells.push_back(now == before_.at(x, y) ? LayerCell::Untouched
                                  : now == kWhite         ? LayerCell::Whitened
                                                          : LayerCell::Inked);
        }
    context_.drawing->items.emplace_back(std::move(layer));
}

} // namespace orvello
