#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace orvello {

// The one pseudo-random generator of the program: seeded from the clock at
// start-up, settable in tests. Only the ageing effects draw from it.
class RandomSource {
public:
    void seedFromClock();
    void seed(std::uint32_t value) { engine_.seed(value); }
    // A uniform integer 0..n-1; 0 when n <= 0.
    int below(int n);

    // The generator's whole state as text (the standard's form for it), so a
    // saved step draws the same numbers on any machine.
    [[nodiscard]] std::string state() const;
    // Takes a state `state()` gave; false, changing nothing, for any other text.
    bool restore(const std::string& state);

    bool operator==(const RandomSource&) const = default;

private:
    std::mt19937 engine_;
};

} // namespace orvello
