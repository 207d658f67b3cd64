/*
 * Fills shapes and copies layers into a colour bitmap or a square of a grey plane, through the
 * same templates. A shape's path is scaled and flattened into straight edges, then filled row by
 * row between the points where those edges cross the row's centre line. The small row types hide
 * where the pixels lie, so the clipping needs just a width and a height. Shapes go down in the
 * order given, a later one over an earlier.
 */
#include "render/drawing_painter.h"

#include <algorithm>
#include <cmath>

namespace orvello {

namespace {

// A straight piece of an outline in pixels, y0 < y1, and which way it runs.
struct Edge {
    double x0, y0, x1, y1;
    int winding;
};

class Flattener {
public:
    Flattener(double scale, std::vector<Edge>& edges) : scale_(scale), edges_(edges) {}

    // An outline left open is closed before the next begins, since the filling rule needs outlines
    // that return to their start.
    void moveTo(PointF p) {
        close();
        start_ = last_ = placed(p);
    }
    void lineTo(PointF p) { add(placed(p)); }
    // A cubic in as many straight pieces as keep it within a tenth of a
    // pixel of its curve.
    void cubicTo(PointF c1, PointF c2, PointF end) {
        const PointF a = last_, b = placed(c1), c = placed(c2), d = placed(end);
        // The curve's second derivative is at most 6 times this bend, so a chord over 1/n of the
        // curve strays by at most 0.75 * bend / n^2. That is a tenth of a pixel at n = sqrt(7.5 *
        // bend): a bend of 30 takes 15 pieces.
        const double bend = std::max(std::hypot(a.x - 2 * b.x + c.x, a.y - 2 * b.y + c.y),
                                     std::hypot(b.x - 2 * c.x + d.x, b.y - 2 * c.y + d.y));
        const int pieces = std::clamp(static_cast<int>(std::ceil(std::sqrt(bend * 7.5))), 1, 256);
        for (int i = 1; i <= pieces; ++i) {
            const double t = static_cast<double>(i) / pieces;
            const double u = 1 - t;
            add({u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
                 u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y});
        }
    }
    // Adds nothing when already back at the start, so the final call after a Close verb does no
    // harm.
    void close() {
        if (!(last_ == start_)) add(start_);
    }

private:
    [[nodiscard]] PointF placed(PointF p) const { return {p.x * scale_, p.y * scale_}; }
    // A level piece is dropped: its neighbours mark the crossings, and `fill` would divide by its
    // height of 0. Other pieces are stored top end first, their direction kept as the winding
    // sign.
    void add(PointF to) {
        if (to.y != last_.y)
            edges_.push_back(to.y > last_.y ? Edge{last_.x, last_.y, to.x, to.y, 1}
                                            : Edge{to.x, to.y, last_.x, last_.y, -1});
        last_ = to;
    }

    double scale_;
    std::vector<Edge>& edges_;
    PointF start_, last_;
};

// `point` moves on by one for a move or a line and by three for a cubic, so the points must lie in
// the order of the verbs.
std::vector<Edge> edgesOf(const VectorPath& path, double scale) {
    std::vector<Edge> edges;
    Flattener flat(scale, edges);
    std::size_t point = 0;
    for (const PathVerb verb : path.verbs) {
        switch (verb) {
        case PathVerb::Move:
            flat.moveTo(path.points[point++]);
            break;
        case PathVerb::Line:
            flat.lineTo(path.points[point++]);
            break;
        case PathVerb::Cubic:
            flat.cubicTo(path.points[point], path.points[point + 1], path.points[point + 2]);
            point += 3;
            break;
        case PathVerb::Close:
            flat.close();
            break;
        }
    }
    flat.close();
    return edges;
}

// Where shapes are filled: a bitmap, or a square of a plane of grey.
struct ColourRows {
    Bitmap& bitmap;
    [[nodiscard]] int width() const { return bitmap.width(); }
    [[nodiscard]] int height() const { return bitmap.height(); }
    [[nodiscard]] Colour* row(int y) const { return bitmap.row(y).data(); }
};
// Rows and columns count from the square's own corner, so clipping to `side` keeps paint off the
// rest of the plane.
struct GreyRows {
    GreyPlane& plane;
    int left, top, side;
    [[nodiscard]] int width() const { return side; }
    [[nodiscard]] int height() const { return side; }
    [[nodiscard]] std::uint8_t* row(int y) const { return plane.row(top + y) + left; }
};

// Fills the rows the edges cross, pixel centres inside by the path's rule.
template <class Rows, class Value>
long long fill(std::vector<Edge>& edges, bool evenOdd, const Rows& target, Value colour) {
    if (edges.empty()) return 0;
    std::ranges::sort(edges, {}, &Edge::y0);
    double bottom = 0;
    for (const Edge& e : edges)
        bottom = std::max(bottom, e.y1);
    // A row is filled when its centre is at or below the top and above the bottom: edges from 2.5
    // to 4.5 take rows 2 and 3. A shape starting at 4.5 takes row 4, so stacked shapes neither
    // overlap nor leave a gap.
    const int firstRow = std::max(0, static_cast<int>(std::ceil(edges.front().y0 - 0.5)));
    const int lastRow =
        std::min(target.height() - 1, static_cast<int>(std::ceil(bottom - 0.5)) - 1);
    std::vector<const Edge*> active;
    std::vector<std::pair<double, int>> crossings;
    std::size_t next = 0;
    long long painted = 0;
    for (int row = firstRow; row <= lastRow; ++row) {
        const double y = row + 0.5;
        // Edges enter at `y0 <= y` and leave at `y1 <= y`, so where one edge ends on a centre line
        // and the next begins, the crossing is counted once.
        while (next < edges.size() && edges[next].y0 <= y)
            active.push_back(&edges[next++]);
        std::erase_if(active, [y](const Edge* e) { return e->y1 <= y; });
        crossings.clear();
        for (const Edge* e : active)
            crossings.emplace_back(e->x0 + (y - e->y0) * (e->x1 - e->x0) / (e->y1 - e->y0),
                                   e->winding);
        std::ranges::sort(crossings);
        auto* const out = target.row(row);
        int winding = 0;
        for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
            // With two nested outlines run the same way, the winding reads 1, 2, 1 and the inner
            // one is filled too; under even-odd the 2 leaves a hole.
            winding += evenOdd ? 1 : crossings[i].second;
            const bool inside = evenOdd ? (winding & 1) != 0 : winding != 0;
            if (!inside) continue;
            // Pixels whose centres lie between the two crossings.
            const double from = std::max(0.0, std::ceil(crossings[i].first - 0.5));
            // Half-open like the rows: crossings at 1.5 and 3.2 paint pixels 1 and 2.
            const double to = std::min(static_cast<double>(target.width()),
                                       std::ceil(crossings[i + 1].first - 0.5));
            for (auto x = static_cast<int>(from); x < static_cast<int>(to); ++x) {
                out[x] = colour;
                ++painted;
            }
        }
    }
    return painted;
}

} // namespace

namespace {

// A shape's count holds the pixels it painted within the target; a later shape over it does not
// lower the count.
template <class Rows, class Value>
std::vector<long long> paintOn(const std::vector<DrawnShape>& shapes, double scale,
                               const Rows& target, Value ink, Value paper) {
    std::vector<long long> painted;
    painted.reserve(shapes.size());
    for (const DrawnShape& shape : shapes) {
        std::vector<Edge> edges = edgesOf(shape.path, scale);
        painted.push_back(fill(edges, shape.path.evenOdd, target, shape.paper ? paper : ink));
    }
    return painted;
}

// Untouched cells leave what lies beneath, while whitened ones erase it; cells that fall off the
// target are passed over.
template <class Rows, class Value>
void layerOn(const PaintedLayer& layer, const Rows& target, Value ink, Value paper) {
    for (int y = 0; y < layer.height; ++y) {
        const int row = layer.top + y;
        if (row < 0 || row >= target.height()) continue;
        for (int x = 0; x < layer.width; ++x) {
            const LayerCell cell = layer.cells[static_cast<std::size_t>(y) * layer.width + x];
            const int column = layer.left + x;
            if (cell != LayerCell::Untouched && column >= 0 && column < target.width())
                target.row(row)[column] = cell == LayerCell::Inked ? ink : paper;
        }
    }
}

} // namespace

std::vector<long long> paintShapes(const std::vector<DrawnShape>& shapes, double scale,
                                   Bitmap& target, Colour ink) {
    return paintOn(shapes, scale, ColourRows{target}, ink, kWhite);
}

std::vector<long long> paintShapes(const std::vector<DrawnShape>& shapes, double scale,
                                   const DotSquare& target) {
    return paintOn(shapes, scale, GreyRows{target.plane, target.left, target.top, target.side},
                   std::uint8_t{0}, std::uint8_t{255});
}

void paintLayer(const PaintedLayer& layer, Bitmap& target, Colour ink) {
    layerOn(layer, ColourRows{target}, ink & kColourMask, kWhite);
}

void paintLayer(const PaintedLayer& layer, const DotSquare& target) {
    layerOn(layer, GreyRows{target.plane, target.left, target.top, target.side}, std::uint8_t{0},
            std::uint8_t{255});
}

} // namespace orvello
