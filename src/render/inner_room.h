#pragma once

#include "render/create_context.h"

#include <vector>

namespace orvello {

// What keeps letters and the emblem off the innermost ring and the emblem
// off the centre lines.
inline constexpr double kClearanceMm = 0.3;

// The largest `s` in 0..high for which `fits(s)` holds, `fits` holding for
// all smaller values, by halving: settled to a hundredth of a pixel.
template <typename Fits> double largestFitting(double high, Fits fits) {
    constexpr int kSearchSteps = 24;
    double low = 0;
    for (int i = 0; i < kSearchSteps; ++i) {
        const double mid = (low + high) / 2;
        (fits(mid) ? low : high) = mid;
    }
    return low;
}

// The space inside the innermost ring, at the depth the rings have reached,
// as the centre lines and the emblem are fitted into it. Heights are pixels
// from the seal's centre, y down.
class InnerRoom {
public:
    explicit InnerRoom(CreateContext& c);

    // Half the widest span centred on the seal's vertical axis that stays
    // inside the ring from `top` to `bottom`; 0 when the band leaves it.
    [[nodiscard]] double halfWidth(double top, double bottom) const;
    // Half the side of the largest square centred on the vertical axis
    // inside the ring with one edge on `edge`, reaching up (`up`) or down
    // from it; centred on the seal when `edge` is not given.
    [[nodiscard]] double squareFrom(double edge, bool up) const;
    [[nodiscard]] double centredSquare() const;
    // Half the widest span centred on the vertical axis on the row `y`
    // pixels from the centre (0 outside the ring), from a table made once.
    [[nodiscard]] double rowHalf(double y) const;

private:
    std::vector<double> xs_, ys_;
    double extent_ = 0;        // farthest out along either axis
    std::vector<double> rows_; // rowHalf of each whole row from -extent_
};

} // namespace orvello
