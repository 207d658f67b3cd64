#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace orvello {

// A fixed array addressed by First..Last, as the design's tables are
// (records 1..50, vertex slots -1..1000). Indexing outside is a bug and
// asserts.
template <class T, int First, int Last> class IndexedArray {
public:
    static constexpr int kCount = Last - First + 1;
    static constexpr auto kSize = static_cast<std::size_t>(kCount);

    T& operator[](int i) {
        assert(i >= First && i <= Last);
        return items_[static_cast<std::size_t>(i - First)];
    }
    const T& operator[](int i) const {
        assert(i >= First && i <= Last);
        return items_[static_cast<std::size_t>(i - First)];
    }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const IndexedArray&) const = default;

private:
    std::array<T, kSize> items_{};
};

} // namespace orvello
