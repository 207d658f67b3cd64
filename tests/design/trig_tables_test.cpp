/*
 * Checks the sine and cosine tables, which hold integers in place of fractions.
 */
#include "design/trig_tables.h"

#include <gtest/gtest.h>

namespace orvello {
namespace {

// Index 120 is 30 degrees, so its sine 0.5 is held as 500; index 2880 is two full turns.
TEST(TrigTables, HoldRoundedThousandthsByQuarterDegree) {
    TrigTables t;
    t.fill();
    const struct {
        int i, sin, cos;
    } rows[] = {{0, 0, 1000},   {1, 4, 1000},    {120, 500, 866},  {180, 707, 707},
                {360, 1000, 0}, {720, 0, -1000}, {1080, -1000, 0}, {2880, 0, 1000}};
    for (const auto& r : rows) {
        EXPECT_EQ(t.sine[r.i], r.sin) << r.i;
        EXPECT_EQ(t.cosine[r.i], r.cos) << r.i;
    }
}

} // namespace
} // namespace orvello
