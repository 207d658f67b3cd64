#include "render/distance_transform.h"

#include <limits>

namespace orvello {

namespace {

// Far enough that a marked pixel's parabola is below it anywhere in a grid.
constexpr float kFar = 1e20F;

// One line of squared distances (n long, `stride` apart) replaced by its
// distance transform; `v`, `z` and `d` are scratch of n, n + 1 and n.
void transformLine(float* line, std::size_t stride, int n, std::vector<int>& v,
                   std::vector<double>& z, std::vector<double>& d) {
    const auto f = [&](int q) -> float& { return line[static_cast<std::size_t>(q) * stride]; };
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
    std::vector<float> f(marked.size());
    for (std::size_t i = 0; i < marked.size(); ++i)
        f[i] = marked[i] != 0 ? 0.0F : kFar;
    const auto longest = static_cast<std::size_t>(w > h ? w : h);
    std::vector<int> v(longest);
    std::vector<double> z(longest + 1);
    std::vector<double> d(longest);
    for (int x = 0; x < w; ++x)
        transformLine(&f[static_cast<std::size_t>(x)], static_cast<std::size_t>(w), h, v, z, d);
    for (int y = 0; y < h; ++y)
        transformLine(&f[static_cast<std::size_t>(y) * static_cast<std::size_t>(w)], 1, w, v, z, d);
    return f;
}

} // namespace orvello
