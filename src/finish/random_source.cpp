/*
 * Wraps a Mersenne Twister whose whole state can be written as text and read back, so that a
 * sequence of draws can be repeated.
 */
#include "finish/random_source.h"

#include <chrono>
#include <sstream>

namespace orvello {

void RandomSource::seedFromClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    engine_.seed(static_cast<std::uint32_t>(now ^ (now >> 32)));
}

int RandomSource::below(int n) {
    if (n <= 0) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

std::string RandomSource::state() const {
    std::ostringstream out;
    out << engine_;
    return out.str();
}

bool RandomSource::restore(const std::string& state) {
    std::istringstream in(state);
    // Read into a spare engine, so a failed parse leaves engine_ as it was.
    std::mt19937 read;
    in >> read;
    // White space after the state is accepted; anything else there refuses it.
    if (in.fail() || !(in >> std::ws).eof()) return false;
    engine_ = read;
    return true;
}

} // namespace orvello
