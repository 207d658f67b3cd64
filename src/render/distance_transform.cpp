#include "render/distance_transform.h"

#include <algorithm>
#include <limits>

namespace orvello {

namespace {

// Far enough that a marked pixel's parabola is below it anywhere in a grid.
constexpr float kFar = 1e20F;

// One row of squared distances (n long) replaced by its distance
// transform; `v`, `z` and `d` are scratch of n, n + 1 and n.
void transformLine(float* line, int n, std::vector<int>& v, std::vector<double>& z,
                   std::vector<double>& d) {
    const auto f = [&](int q) -> float& { return line[q]; };
    bool anyMarked = false;
    for (int q = 0; q < n && !anyMarked; ++q)
        anyMarked = f(q) < kFar;
    if (!anyMarked) return;
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const auto crossing = [&](int q, int p) {
        return ((f(q) + static_cast<double>(q) * q) - (f(p) + static_cast<double>(p) * p)) /
               (2.0 * (q - p));
    };
    std::size_t k = 0;
    v[0] = 0;
    z[0] = -kInfinity;
    z[1] = kInfinity;
    for (int q = 1; q < n; ++q) {
        double s = crossing(q, v[k]);
        while (s <= z[k]) {
            --k;
            s = crossing(q, v[k]);
        }
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = kInfinity;
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < q)
            ++k;
        const double dq = q - v[k];
        d[static_cast<std::size_t>(q)] = dq * dq + f(v[k]);
    }
    for (int q = 0; q < n; ++q)
        f(q) = static_cast<float>(d[static_cast<std::size_t>(q)]);
}

} // namespace

std::vector<float> squaredDistances(const std::vector<std::uint8_t>& marked, int w, int h) {
    // Down each column first, a row at a time so memory is read in order:
    // the distance to the nearest mark above or below, then squared.
    const auto width = static_cast<std::size_t>(w);
    std::vector<float> f(marked.size());
    constexpr float kUnreached = 1e9F;
    for (std::size_t i = 0; i < width && i < f.size(); ++i)
        f[i] = marked[i] != 0 ? 0.0F : kUnreached;
    for (std::size_t i = width; i < f.size(); ++i)
        f[i] = marked[i] != 0 ? 0.0F : f[i - width] + 1;
    for (std::size_t i = f.size() - std::min(f.size(), width); i-- > 0;)
        f[i] = std::min(f[i], f[i + width] + 1);
    for (float& d : f)
        d = d >= kUnreached / 2 ? kFar : d * d;
    // Then along each row, from the columns' squared distances.
    const auto longest = static_cast<std::size_t>(w);
    std::vector<int> v(longest);
    std::vector<double> z(longest + 1);
    std::vector<double> d(longest);
    for (int y = 0; y < h; ++y)
        transformLine(&f[static_cast<std::size_t>(y) * width], w, v, z, d);
    return f;
}

} // namespace orvello
