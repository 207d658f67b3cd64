#include "ui/desktop_ui.h"
#include "ui/seal_preview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace orvello::qt {
namespace {

// The window with a created seal, small enough that 100 % shows only part
// of it.
class SealPreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui.start();
        click(ui.startDialog().widgetFor(ui.startDialogForm().continueRussianButton));
        ui.mainWindow().tabs()->setCurrentIndex(+Page::Create);
        click(ui.mainWindow().widgetFor(page().createButton));
        ui.mainWindow().resize(1, 1);
        QApplication::processEvents();
        ASSERT_LT(preview()->width(), 500);
    }
    void TearDown() override {
        for (const std::string& bug : ui.boundary().bugs())
            ADD_FAILURE() << "internal error: " << bug;
    }

    static void click(QWidget* button) { qobject_cast<QAbstractButton*>(button)->click(); }
    CreatePage& page() { return ui.mainWindowForm().createPage; }
    SealPreview* preview() {
        return qobject_cast<SealPreview*>(ui.mainWindow().widgetFor(page().previewImage));
    }
    QScrollBar* bar(const ui::ScrollBar& control) {
        return qobject_cast<QScrollBar*>(ui.mainWindow().widgetFor(control));
    }
    void turnWheel(QPointF at, int notches) {
        QWheelEvent wheel(at, preview()->mapToGlobal(at), {}, {0, 120 * notches}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(preview(), &wheel);
    }

    DesktopUi ui{QStringLiteral(ORVELLO_DATA_DIR)};
};

TEST_F(SealPreviewTest, TheZoomButtonSwitchesBetweenTheWholeSealAndOneToOne) {
    EXPECT_TRUE(preview()->zoom().fitted());
    click(ui.mainWindow().widgetFor(page().zoomButton));
    EXPECT_FALSE(preview()->zoom().fitted());
    EXPECT_DOUBLE_EQ(preview()->zoom().scale(), 1);
    EXPECT_TRUE(bar(page().previewXScrollBar)->isVisible());
    // The scroll bars still say which seal pixel is at the top-left.
    bar(page().previewXScrollBar)->setValue(120);
    bar(page().previewYScrollBar)->setValue(90);
    preview()->grab();
    EXPECT_EQ(preview()->zoom().offset(), QPointF(120, 90));
    click(ui.mainWindow().widgetFor(page().zoomButton));
    EXPECT_TRUE(preview()->zoom().fitted());
}

TEST_F(SealPreviewTest, TheWheelZoomsAroundTheCursorAndTheButtonAndBarsFollow) {
    // Near the middle, on the seal, and zoomed in far enough that the seal
    // is larger than the view both ways.
    const QPointF cursor = QPointF(preview()->width(), preview()->height()) / 2 + QPointF(-20, 10);
    const QPointF under = preview()->zoom().sealPoint(cursor);
    turnWheel(cursor, 9);
    EXPECT_FALSE(preview()->zoom().fitted());
    EXPECT_NEAR(preview()->zoom().sealPoint(cursor).x(), under.x(), 1e-6);
    EXPECT_NEAR(preview()->zoom().sealPoint(cursor).y(), under.y(), 1e-6);
    EXPECT_EQ(page().zoomOn, 1);
    EXPECT_EQ(page().zoomButton.caption(), "-");
    EXPECT_EQ(page().previewXScrollBar.position(), std::lround(preview()->zoom().offset().x()));
    turnWheel(cursor, -20);
    EXPECT_TRUE(preview()->zoom().fitted());
    EXPECT_EQ(page().zoomOn, 0);
    EXPECT_EQ(page().zoomButton.caption(), "+");
}

TEST_F(SealPreviewTest, DraggingMovesTheSealAndTheScrollBars) {
    click(ui.mainWindow().widgetFor(page().zoomButton));
    bar(page().previewXScrollBar)->setValue(200);
    bar(page().previewYScrollBar)->setValue(200);
    preview()->grab();
    QTest::mousePress(preview(), Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(preview(), QPoint(70, 60));
    QTest::mouseRelease(preview(), Qt::LeftButton, {}, QPoint(70, 60));
    EXPECT_EQ(preview()->zoom().offset(), QPointF(230, 240));
    EXPECT_EQ(page().previewXScrollBar.position(), 230);
    EXPECT_EQ(page().previewYScrollBar.position(), 240);
}

// The keyboard reaches what the mouse does: + and - zoom the preview, the
// arrows move a zoomed seal, and on the A4 panel they move the seal on the
// sheet a millimetre (ten with Shift), never off the sheet.
TEST_F(SealPreviewTest, TheKeyboardZoomsAndMovesTheSealAndPlacesItOnTheSheet) {
    EXPECT_NE(preview()->focusPolicy(), Qt::NoFocus);
    QTest::keyClick(preview(), Qt::Key_Plus);
    QTest::keyClick(preview(), Qt::Key_Plus);
    QTest::keyClick(preview(), Qt::Key_Plus);
    EXPECT_FALSE(preview()->zoom().fitted());
    EXPECT_EQ(page().zoomOn, 1);
    const QPointF before = preview()->zoom().offset();
    QTest::keyClick(preview(), Qt::Key_Right);
    EXPECT_GT(preview()->zoom().offset().x(), before.x());
    EXPECT_EQ(page().previewXScrollBar.position(), std::lround(preview()->zoom().offset().x()));
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(preview(), Qt::Key_Minus);
    EXPECT_TRUE(preview()->zoom().fitted());

    QWidget* sheet = ui.mainWindow().widgetFor(page().sheetPlacementPanel);
    ASSERT_NE(sheet, nullptr);
    EXPECT_NE(sheet->focusPolicy(), Qt::NoFocus);
    const FinishingState& placed = page().finishing;
    const int x = placed.sheetXMm;
    const int y = placed.sheetYMm;
    QTest::keyClick(sheet, Qt::Key_Left);
    QTest::keyClick(sheet, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(placed.sheetXMm, x - 1);
    EXPECT_EQ(placed.sheetYMm, y + 10);
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(sheet, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(placed.sheetXMm, 210);
}

// From 100 % up each seal pixel is a block of its own colour: no blending
// that would hide a lone dot of ink or a gap in a line.
TEST_F(SealPreviewTest, PixelsAreNotSmoothedFromOneToOneUp) {
    for (int notches : {0, 3}) {
        click(ui.mainWindow().widgetFor(page().zoomButton));
        if (notches > 0) turnWheel({40, 40}, notches);
        const QImage shown = preview()->grab().toImage();
        // The seal on the view, above the scale shown in the corner.
        const double scale = preview()->zoom().scale();
        const QRect seal = QRectF(-preview()->zoom().offset() * scale, QSizeF(768, 768) * scale)
                               .toAlignedRect()
                               .intersected(shown.rect().adjusted(0, 0, 0, -30));
        int blended = 0;
        for (int y = seal.top(); y <= seal.bottom(); ++y)
            for (int x = seal.left(); x <= seal.right(); ++x) {
                const QColor c = shown.pixelColor(x, y);
                blended += c != Qt::white && c != Qt::black ? 1 : 0;
            }
        EXPECT_EQ(blended, 0) << notches;
        click(ui.mainWindow().widgetFor(page().zoomButton)); // back to the whole seal
    }
}

} // namespace
} // namespace orvello::qt
