#include "render/inner_room.h"

#include <algorithm>
#include <cmath>

namespace orvello {

InnerRoom::InnerRoom(CreateContext& c) {
    // The ring's inner edge, the clearance further in.
    RingPath& path = c.lettering.outer;
    buildRingPath(path, c.contour, c.ringInset + c.geometry.pixels(kClearanceMm));
    for (int i = 0; i <= path.L; ++i) {
        const auto k = static_cast<std::size_t>(i);
        xs_.push_back(path.x[k]);
        ys_.push_back(path.y[k]);
        extent_ = std::max({extent_, std::abs(xs_.back()), std::abs(ys_.back())});
    }
    // Each point narrows the rows within a pixel of it, as halfWidth
    // would over a band of two pixels round the row.
    const double n = std::ceil(extent_);
    rows_.assign(static_cast<std::size_t>(2 * n + 1), -1);
    for (std::size_t i = 0; i < xs_.size(); ++i) {
        const double x = std::abs(xs_[i]);
        for (double row = std::ceil(ys_[i] - 1); row <= ys_[i] + 1; ++row) {
            const double at = row + n;
            if (at < 0 || at >= static_cast<double>(rows_.size())) continue;
            double& half = rows_[static_cast<std::size_t>(at)];
            half = half < 0 ? x : std::min(half, x);
        }
    }
    for (double& half : rows_)
        half = std::max(half, 0.0);
}

double InnerRoom::rowHalf(double y) const {
    const double at = std::round(y + std::ceil(extent_));
    if (at < 0 || at >= static_cast<double>(rows_.size())) return 0;
    return rows_[static_cast<std::size_t>(at)];
}

double InnerRoom::halfWidth(double top, double bottom) const {
    // The path's points stand about a pixel apart: a thinner band could
    // fall between two of them.
    if (bottom - top < 2) {
        const double middle = (top + bottom) / 2;
        top = middle - 1;
        bottom = middle + 1;
    }
    double half = -1;
    for (std::size_t i = 0; i < xs_.size(); ++i)
        if (ys_[i] >= top && ys_[i] <= bottom) {
            const double x = std::abs(xs_[i]);
            half = half < 0 ? x : std::min(half, x);
        }
    return std::max(half, 0.0);
}

double InnerRoom::squareFrom(double edge, bool up) const {
    return largestFitting(extent_, [&](double s) {
        return up ? halfWidth(edge - 2 * s, edge) >= s : halfWidth(edge, edge + 2 * s) >= s;
    });
}

double InnerRoom::centredSquare() const {
    return largestFitting(extent_, [&](double s) { return halfWidth(-s, s) >= s; });
}

} // namespace orvello
