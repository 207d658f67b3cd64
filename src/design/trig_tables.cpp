/*
 * Fills both tables in one pass; entry 360, a quarter turn, gets sine 1000 and cosine 0.
 */
#include "design/trig_tables.h"

#include <cmath>
#include <numbers>

namespace orvello {

void TrigTables::fill() {
    for (int i = 0; i <= 2880; ++i) {
        const double angle = i * std::numbers::pi / 720;
        sine[i] = static_cast<std::int32_t>(std::nearbyint(1000 * std::sin(angle)));
        cosine[i] = static_cast<std::int32_t>(std::nearbyint(1000 * std::cos(angle)));
    }
}

} // namespace orvello
