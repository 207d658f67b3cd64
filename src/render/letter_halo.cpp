#include "render/letter_halo.h"

#include "render/inner_room.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace orvello {

namespace {

// For each pixel of a row, how far the nearest ink of that row is (capped).
std::vector<int> rowDistances(std::span<const Colour> row, int cap) {
    const auto n = static_cast<int>(row.size());
    std::vector<int> d(row.size(), cap);
    int last = -cap - 1;
    for (int x = 0; x < n; ++x) {
        if (row[static_cast<std::size_t>(x)] != kWhite) last = x;
        d[static_cast<std::size_t>(x)] = std::min(cap, x - last);
    }
    last = n + cap;
    for (int x = n - 1; x >= 0; --x) {
        if (row[static_cast<std::size_t>(x)] != kWhite) last = x;
        d[static_cast<std::size_t>(x)] = std::min(d[static_cast<std::size_t>(x)], last - x);
    }
    return d;
}

} // namespace

void clearRoundLetters(CreateContext& c, const CentreBlock& block) {
    const int r = std::max(1, c.geometry.pixels(kClearanceMm));
    const int centre = c.geometry.centre();
    const int first = static_cast<int>(std::max<long long>(0, centre + block.top() - r));
    const int last =
        static_cast<int>(std::min<long long>(c.work.height() - 1, centre + block.bottom() + r));
    if (last < first) return;
    // The letters alone, on a strip of the seal's width.
    Bitmap letters(c.work.width(), last - first + 1);
    for (int i = 1; i <= kLineRecords; ++i)
        drawCentreLine(c, block, i, letters, centre - first, kBlack);
    std::vector<std::vector<int>> across;
    for (int y = 0; y < letters.height(); ++y)
        across.push_back(rowDistances(letters.row(y), r + 1));
    // How far across ink may lie in a row `dy` away and still be within r.
    std::vector<int> reach;
    for (int dy = -r; dy <= r; ++dy)
        reach.push_back(static_cast<int>(std::sqrt(double(r * r - dy * dy))));
    const auto nearInk = [&](int x, int y) {
        for (int dy = -r; dy <= r; ++dy) {
            const int row = y + dy;
            if (row >= 0 && row < letters.height() &&
                across[static_cast<std::size_t>(row)][static_cast<std::size_t>(x)] <=
                    reach[static_cast<std::size_t>(dy + r)])
                return true;
        }
        return false;
    };
    for (int y = 0; y < letters.height(); ++y) {
        std::span<Colour> out = c.work.row(first + y);
        for (int x = 0; x < letters.width(); ++x)
            if (nearInk(x, y)) out[static_cast<std::size_t>(x)] = kWhite;
    }
}

} // namespace orvello
