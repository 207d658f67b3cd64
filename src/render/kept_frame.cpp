#include "render/kept_frame.h"

#include "render/frame_pass.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <vector>

namespace orvello {

namespace {

// A row's stretch of one colour that is not paper.
struct InkRun {
    int y = 0;
    int x = 0;
    int length = 0;
    Colour colour = kWhite;
};

// Everything the frame pass reads, as one list of numbers: two lists are
// equal exactly when the passes paint the same frame.
std::vector<std::int64_t> frameInputs(const CreateContext& c) {
    std::vector<std::int64_t> in;
    const auto add = [&in](auto... values) {
        (in.push_back(static_cast<std::int64_t>(values)), ...);
    };
    const SealGeometry& g = c.geometry;
    add(c.work.width(), c.work.height(), g.sealPx, g.sealMm,
        std::bit_cast<std::int64_t>(g.dieScale), c.ink);
    const FrameSettings& f = c.design.frame;
    add(std::bit_cast<std::int64_t>(f.thicknessMm), f.outward, f.mitred, f.bySideLength,
        f.pictureCount);
    const ContourState& o = c.contour;
    add(static_cast<int>(o.kind), o.isEllipse, o.radiusXPx, o.radiusYPx, o.vertexCount,
        o.traceLast);
    in.insert(in.end(), o.vertexX.begin(), o.vertexX.end());
    in.insert(in.end(), o.vertexY.begin(), o.vertexY.end());
    in.insert(in.end(), o.segmentGap.begin(), o.segmentGap.end());
    const auto traced = static_cast<std::ptrdiff_t>(o.traceLast + 1);
    in.insert(in.end(), o.traceX.begin(), o.traceX.begin() + traced);
    in.insert(in.end(), o.traceY.begin(), o.traceY.begin() + traced);
    const Bitmap& picture = c.design.framePictureBitmap;
    add(picture.width(), picture.height());
    in.insert(in.end(), picture.data(),
              picture.data() + static_cast<std::ptrdiff_t>(picture.width()) * picture.height());
    return in;
}

// The ink on a seal that was paper before, as runs.
std::vector<InkRun> inkRuns(const Bitmap& seal) {
    std::vector<InkRun> runs;
    const int w = seal.width();
    for (int y = 0; y < seal.height(); ++y) {
        const Colour* row = seal.row(y).data();
        int x = 0;
        while (x < w) {
            // Eight pixels of paper at a time: most of the seal is.
            constexpr int kBlock = 8;
            if (x + kBlock <= w) {
                Colour differs = 0;
                for (int i = 0; i < kBlock; ++i)
                    differs |= row[x + i] ^ kWhite;
                if (differs == 0) {
                    x += kBlock;
                    continue;
                }
            }
            if (row[x] == kWhite) {
                ++x;
                continue;
            }
            InkRun run{y, x, 0, row[x]};
            while (x < w && row[x] == run.colour)
                ++x, ++run.length;
            runs.push_back(run);
        }
    }
    return runs;
}

// The frame as a layer of the drawing being made, if any: its runs of ink
// on the paper it was painted on.
void keepInDrawing(CreateContext& c, const std::vector<InkRun>& ink) {
    if (c.drawing == nullptr || ink.empty()) return;
    int left = c.work.width(), right = -1;
    for (const InkRun& run : ink) {
        left = std::min(left, run.x);
        right = std::max(right, run.x + run.length - 1);
    }
    const int top = ink.front().y;
    PaintedLayer layer{left, top, right - left + 1, ink.back().y - top + 1, {}, false};
    layer.cells.assign(static_cast<std::size_t>(layer.width) * layer.height, LayerCell::Untouched);
    for (const InkRun& run : ink) {
        const auto at = layer.cells.begin() +
                        static_cast<std::ptrdiff_t>(run.y - top) * layer.width + (run.x - left);
        std::fill(at, at + run.length, LayerCell::Inked);
    }
    c.drawing->items.emplace_back(std::move(layer));
}

// The frame painted last, and what its pass left for the passes after it.
struct KeptFrame {
    std::vector<std::int64_t> inputs;
    std::vector<InkRun> ink;
    int ringInset = 0;
    bool cut = false;
    bool walkedVertices = false;
};

// One for each thread: the web service draws on several.
thread_local std::optional<KeptFrame> kept;

} // namespace

bool drawKeptFrame(CreateContext& c) {
    // A die is drawn once, at a size of its own.
    if (c.geometry.dieScale != 1) {
        const bool walked = drawFrame(c);
        if (c.drawing != nullptr) keepInDrawing(c, inkRuns(c.work));
        return walked;
    }
    std::vector<std::int64_t> inputs = frameInputs(c);
    if (kept && kept->inputs == inputs) {
        for (const InkRun& run : kept->ink) {
            Colour* at = c.work.row(run.y).data() + run.x;
            std::fill(at, at + run.length, run.colour);
        }
        c.ringInset = kept->ringInset;
        c.frameCut = kept->cut;
        keepInDrawing(c, kept->ink);
        return kept->walkedVertices;
    }
    const bool walked = drawFrame(c);
    kept = KeptFrame{std::move(inputs), inkRuns(c.work), c.ringInset, c.frameCut, walked};
    keepInDrawing(c, kept->ink);
    return walked;
}

} // namespace orvello
