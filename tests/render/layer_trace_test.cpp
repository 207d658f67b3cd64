// Pictures traced to outlines: a picture met again is not traced again, and
// its kept outline is placed where each seal puts it.
#include "render/layer_trace.h"

#include <gtest/gtest.h>

namespace orvello {
namespace {

// A ring: a disc with a hole, `side` cells square.
std::vector<std::uint8_t> ringMask(int side) {
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(side) * side);
    const double c = (side - 1) / 2.0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const double d2 = (x - c) * (x - c) + (y - c) * (y - c);
            mask[static_cast<std::size_t>(y) * side + x] = d2 < c * c && d2 > c * c / 4 ? 1 : 0;
        }
    return mask;
}

TEST(LayerTrace, APictureMetAgainIsPlacedAsIfTracedAfresh) {
    const std::vector<std::uint8_t> mask = ringMask(24);
    const MaskPlacement places[] = {{0, 0, 1, 1}, {10.5, 3, 2, 2.5}, {-4, 7, 0.5, 0.25}};
    for (const MaskPlacement& at : places) {
        for (int time = 0; time < 2; ++time) {
            const VectorPath kept = tracedPicture(mask, 24, 24, at);
            const VectorPath fresh = tracedMask(mask, 24, 24, at);
            ASSERT_FALSE(kept.empty());
            EXPECT_EQ(kept.verbs, fresh.verbs);
            EXPECT_EQ(kept.points, fresh.points) << at.left << " time " << time;
            EXPECT_TRUE(kept.evenOdd);
        }
    }
    // Another picture of the same size is not taken for the first.
    std::vector<std::uint8_t> other = mask;
    other[0] = 1;
    EXPECT_NE(tracedPicture(other, 24, 24, {}).points, tracedPicture(mask, 24, 24, {}).points);
}

} // namespace
} // namespace orvello
