/*
 * Checks how PreviewZoom maps view pixels to seal pixels as the view is fitted, zoomed and
 * dragged. Each test starts from viewOf, which sets the view size first, since the fitted scale
 * and the limits of the offset depend on it.
 */
#include "ui/preview_zoom.h"

#include <gtest/gtest.h>

namespace orvello::qt {
namespace {

constexpr int kSeal = 768;

PreviewZoom viewOf(double width, double height) {
    PreviewZoom zoom;
    zoom.setView({width, height}, kSeal);
    return zoom;
}

void expectNear(QPointF actual, QPointF expected) {
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9);
}

TEST(PreviewZoom, FitsTheWholeSealInTheMiddleOfTheView) {
    const PreviewZoom zoom = viewOf(400, 300);
    // The tighter side decides: 300 / 768 is less than 400 / 768.
    EXPECT_TRUE(zoom.fitted());
    EXPECT_DOUBLE_EQ(zoom.scale(), 300.0 / kSeal);
    // The seal fills the height; the spare width is shared on both sides.
    expectNear(zoom.sealPoint({50, 0}), {0, 0});
    expectNear(zoom.sealPoint({350, 300}), {kSeal, kSeal});
}

TEST(PreviewZoom, AtOneToOneTheSealStaysInTheView) {
    PreviewZoom zoom = viewOf(400, 300);
    zoom.actualSize({100, 50});
    EXPECT_DOUBLE_EQ(zoom.scale(), 1);
    expectNear(zoom.offset(), {100, 50});
    zoom.actualSize({700, -20}); // past the right edge, above the top
    // The offset is the seal point at the view's top left, so it ends at 768 - 400 = 368 across.
    expectNear(zoom.offset(), {kSeal - 400, 0});
    zoom.pan({-1000, 10}); // dragged far to the left, a little down
    expectNear(zoom.offset(), {kSeal - 400, 0});
    zoom.pan({30, -40});
    // Dragging moves the seal with the hand, so the offset changes the other way: 368 - 30 = 338
    // and 0 + 40 = 40.
    expectNear(zoom.offset(), {kSeal - 430, 40});
}

TEST(PreviewZoom, TheWheelZoomsAroundTheCursorAndBackToTheWholeSeal) {
    PreviewZoom zoom = viewOf(400, 300);
    const QPointF cursor(123, 77);
    // Taken before zooming, as the same cursor must still show this point afterwards.
    const QPointF under = zoom.sealPoint(cursor);
    zoom.zoomAt(cursor, 3);
    EXPECT_FALSE(zoom.fitted());
    EXPECT_NEAR(zoom.scale(),
                300.0 / kSeal * PreviewZoom::kStep * PreviewZoom::kStep * PreviewZoom::kStep, 1e-9);
    expectNear(zoom.sealPoint(cursor), under);
    zoom.zoomAt(cursor, 100);
    EXPECT_DOUBLE_EQ(zoom.scale(), PreviewZoom::kMostScale);
    zoom.zoomAt(cursor, -100);
    EXPECT_TRUE(zoom.fitted());
}

TEST(PreviewZoom, ASealSmallerThanTheViewIsCentredAtAnyOffset) {
    PreviewZoom zoom = viewOf(1000, 900);
    zoom.actualSize({300, 300});
    // Negative offsets are margins: (1000 - 768) / 2 = 116 pixels left and right, 66 above and
    // below.
    expectNear(zoom.offset(), {-(1000 - kSeal) / 2.0, -(900 - kSeal) / 2.0});
}

} // namespace
} // namespace orvello::qt
