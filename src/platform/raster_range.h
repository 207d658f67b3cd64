#pragma once

#include <algorithm>

namespace orvello {

// An inclusive range of columns or rows; empty when lo > hi.
struct Range {
    long long lo;
    long long hi;
    [[nodiscard]] bool empty() const { return lo > hi; }
    [[nodiscard]] Range clippedTo(long long size) const {
        return {std::max(lo, 0LL), std::min(hi, size - 1)};
    }
};

} // namespace orvello
