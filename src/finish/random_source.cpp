#include "finish/random_source.h"

#include <chrono>

namespace orvello {

void RandomSource::seedFromClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    engine_.seed(static_cast<std::uint32_t>(now ^ (now >> 32)));
}

int RandomSource::below(int n) {
    if (n <= 0) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

} // namespace orvello
