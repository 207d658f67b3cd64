/*
 * Turns painted masks into vector outlines with potrace and flattens a whole drawing into a list
 * of shapes. A mask is traced in its own cell units first and scaled and shifted afterwards, so
 * one trace can serve several placements. Pictures go through a small cache shared by all threads,
 * while the layers of a drawing are traced afresh each time.
 */
#include "render/layer_trace.h"

#include "platform/user_error.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <memory>
#include <mutex>
#include <potracelib.h>

namespace orvello {

namespace {

constexpr int kWordBits = static_cast<int>(sizeof(potrace_word) * 8);
constexpr potrace_word kHighBit = potrace_word{1} << (kWordBits - 1);

struct StateFree {
    void operator()(potrace_state_t* s) const { potrace_state_free(s); }
};
struct ParamFree {
    void operator()(potrace_param_t* p) const { potrace_param_free(p); }
};

// The outline in the mask's own cells.
VectorPath tracedCells(std::span<const std::uint8_t> on, int width, int height) {
    VectorPath path;
    path.evenOdd = true; // outlines and their holes nest without crossing
    // Rows are fed top down, so the traced points lie the seal's way up.
    const int wordsPerRow = (width + kWordBits - 1) / kWordBits;
    // Potrace wants each row to start on a new word, with the leftmost pixel in the highest bit.
    // With 64-bit words a row of 70 cells takes two words, and cell 65 is the second-highest bit
    // of the second one.
    std::vector<potrace_word> words(static_cast<std::size_t>(wordsPerRow) * height, 0);
    bool any = false;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (on[static_cast<std::size_t>(y) * width + x] != 0) {
                words[static_cast<std::size_t>(y) * wordsPerRow + x / kWordBits] |=
                    kHighBit >> (x % kWordBits);
                any = true;
            }
    // A mask without ink gives an empty path, which callers take as nothing to draw.
    if (!any) return path;
    potrace_bitmap_t bitmap{width, height, wordsPerRow, words.data()};
    const std::unique_ptr<potrace_param_t, ParamFree> param(potrace_param_default());
    if (!param) throw std::bad_alloc();
    param->turdsize = 0; // a single dot of a halftone is ink too
    const std::unique_ptr<potrace_state_t, StateFree> state(potrace_trace(param.get(), &bitmap));
    if (!state || state->status != POTRACE_STATUS_OK)
        throw UserError("A picture of the seal could not be traced to outlines.",
                        "Не удалось перевести картинку печати в контуры.");
    const auto point = [](const potrace_dpoint_t& p) { return PointF{p.x, p.y}; };
    for (const potrace_path_t* p = state->plist; p != nullptr; p = p->next) {
        const potrace_curve_t& curve = p->curve;
        if (curve.n == 0) continue;
        // A potrace curve is closed and stores only the end of each segment, so it starts where
        // its last segment ends.
        path.moveTo(point(curve.c[curve.n - 1][2]));
        for (int i = 0; i < curve.n; ++i) {
            const auto& c = curve.c[i];
            // A corner uses just two of its three points, the tip and the end; a curve uses all
            // three, as two controls and the end.
            if (curve.tag[i] == POTRACE_CORNER) {
                path.lineTo(point(c[1]));
                path.lineTo(point(c[2]));
            } else {
                path.cubicTo(point(c[0]), point(c[1]), point(c[2]));
            }
        }
        path.close();
    }
    return path;
}

// The path is taken by value, so a cached outline stays in cells. A point at x = 10 with scale 2
// and left 100 lands on 120.
VectorPath placed(VectorPath path, const MaskPlacement& at) {
    for (PointF& p : path.points)
        p = {at.left + p.x * at.scaleX, at.top + p.y * at.scaleY};
    return path;
}

// The last pictures traced, with the masks they were traced from.
struct TracedPicture {
    int width = 0;
    std::vector<std::uint8_t> mask;
    VectorPath outline; // in the mask's cells
};

} // namespace

VectorPath tracedPicture(std::span<const std::uint8_t> on, int width, int height,
                         const MaskPlacement& at) {
    constexpr std::size_t kKept = 4;
    static std::mutex guard;
    static std::deque<TracedPicture> kept;
    const auto same = [&](const TracedPicture& t) {
        // The mask's length is compared along with its cells, so an equal width and mask also mean
        // an equal height.
        return t.width == width && std::ranges::equal(t.mask, on);
    };
    {
        const std::scoped_lock lock(guard);
        if (const auto known = std::ranges::find_if(kept, same); known != kept.end())
            return placed(known->outline, at);
    }
    // Tracing runs outside the lock so that a slow picture does not hold up other threads. Two
    // threads may then trace the same mask, which is why the cache is searched again before
    // adding.
    TracedPicture traced{width, {on.begin(), on.end()}, tracedCells(on, width, height)};
    VectorPath outline = placed(traced.outline, at);
    const std::scoped_lock lock(guard);
    if (std::ranges::none_of(kept, same)) {
        // The entry added longest ago is dropped; being found does not move an entry forward.
        if (kept.size() == kKept) kept.pop_back();
        kept.push_front(std::move(traced));
    }
    return outline;
}

VectorPath tracedMask(std::span<const std::uint8_t> on, int width, int height,
                      const MaskPlacement& at) {
    return placed(tracedCells(on, width, height), at);
}

std::vector<DrawnShape> itemShapes(const DrawingItem& item) {
    if (const auto* shape = std::get_if<DrawnShape>(&item)) return {*shape};
    const auto& layer = std::get<PaintedLayer>(item);
    std::vector<DrawnShape> shapes;
    std::vector<std::uint8_t> mask(layer.cells.size());
    // Ink comes before whitening, and each pass rewrites the whole mask. A layer therefore gives
    // at most two shapes, and none for untouched cells.
    for (const LayerCell kind : {LayerCell::Inked, LayerCell::Whitened}) {
        std::ranges::transform(layer.cells, mask.begin(),
                               [kind](LayerCell cell) { return cell == kind ? 1 : 0; });
        VectorPath path =
            tracedMask(mask, layer.width, layer.height,
                       {layer.left * layer.unit, layer.top * layer.unit, layer.unit, layer.unit});
        if (!path.empty()) shapes.push_back({std::move(path), kind == LayerCell::Whitened, 0});
    }
    return shapes;
}

// Shapes keep the order of the drawing's items, which matters because a whitening shape acts on
// the ink laid down before it.
std::vector<DrawnShape> drawingShapes(const SealDrawing& drawing) {
    std::vector<DrawnShape> shapes;
    for (const DrawingItem& item : drawing.items)
        std::ranges::move(itemShapes(item), std::back_inserter(shapes));
    return shapes;
}

std::string tracerVersion() {
    return potrace_version();
}

} // namespace orvello
