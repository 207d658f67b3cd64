#include "platform/numbers.h"
#include "platform/qt/desktop_ui.h"
#include "platform/qt/qt_convert.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace orvello::qt {
namespace {

class MainWindowViewTest : public ::testing::Test {
protected:
    static bool prepare() {
        setDecimalSeparator(',');
        return true;
    }

    template <class W> W* widget(const ui::Control& c) {
        return qobject_cast<W*>(ui.mainWindow().widgetFor(c));
    }

    // Closes the message box that the next failing event opens.
    static void dismissNextMessage(QString* text) {
        QTimer::singleShot(0, [text] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                if (auto* label = box->findChild<QLabel*>("qt_msgbox_label")) *text = label->text();
                box->close();
            }
        });
    }

    bool prepared_ = prepare();
    DesktopUi ui{QStringLiteral(ORVELLO_DATA_DIR)};
};

TEST_F(MainWindowViewTest, StartsWithTheShippedPicturesAndTheStartDialog) {
    EXPECT_TRUE(ui.form1().startupFailures().empty());
    ui.start();
    EXPECT_TRUE(ui.startDialog().isVisible());
    EXPECT_FALSE(ui.mainWindow().isVisible());
    EXPECT_EQ(ui.mainWindow().centralWidget()->size(), QSize(504, 338));
}

TEST_F(MainWindowViewTest, ContinueThenCreateShowsTheEnglishWindowAndThePreview) {
    ui.start();
    auto* cont = qobject_cast<QAbstractButton*>(ui.startDialog().widgetFor(ui.form2().BitBtn2));
    ASSERT_NE(cont, nullptr);
    cont->click();
    EXPECT_TRUE(ui.mainWindow().isVisible());
    EXPECT_FALSE(ui.startDialog().isVisible());
    EXPECT_EQ(ui.mainWindow().tabs()->tabText(0), "Lines");
    EXPECT_EQ(widget<QLabel>(ui.form1().Label5)->text(), "Upper lines:");

    ui.mainWindow().tabs()->setCurrentIndex(kPageCreate);
    EXPECT_EQ(ui.form1().TabbedNotebook1.pageIndex(), kPageCreate);
    auto* create = widget<QAbstractButton>(ui.form1().SpeedButton2);
    EXPECT_EQ(create->text(), "Create");
    ui.form1().Image6.set(0, 0, kBlack); // Create must whiten it
    create->click();
    const QImage preview = widget<QWidget>(ui.form1().Image5)->grab().toImage();
    EXPECT_EQ(preview.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(preview.pixelColor(75, 75), QColor(Qt::white));
    EXPECT_TRUE(widget<QWidget>(ui.form1().SpeedButton15)->isVisible());
    const auto actions = ui.mainWindow().menuBar()->actions().first()->menu()->actions();
    EXPECT_TRUE(actions.first()->isVisible());
    EXPECT_EQ(actions.first()->text(), "Save stamp");
}

TEST_F(MainWindowViewTest, AFieldThatIsNotANumberKeepsTheOldPageAndSaysWhy) {
    ui.start();
    qobject_cast<QAbstractButton*>(ui.startDialog().widgetFor(ui.form2().BitBtn1))->click();
    QTabWidget* tabs = ui.mainWindow().tabs();
    tabs->setCurrentIndex(kPageLineParams);
    auto* upIndent = widget<QLineEdit>(ui.form1().Edit16);
    upIndent->selectAll();
    QTest::keyClick(upIndent, Qt::Key_Delete);
    EXPECT_EQ(ui.form1().Edit16.text(), "");
    QString message;
    dismissNextMessage(&message);
    tabs->setCurrentIndex(kPageCreate);
    EXPECT_EQ(message, "'' is not a valid floating point value");
    EXPECT_EQ(tabs->currentIndex(), kPageLineParams);
    EXPECT_EQ(ui.form1().TabbedNotebook1.pageIndex(), kPageLineParams);
}

TEST_F(MainWindowViewTest, TypingIntoAStepperFieldMovesTheStepper) {
    ui.start();
    qobject_cast<QAbstractButton*>(ui.startDialog().widgetFor(ui.form2().BitBtn1))->click();
    auto* centreIndent = widget<QLineEdit>(ui.form1().Edit29);
    centreIndent->selectAll();
    QTest::keyClicks(centreIndent, "2,3");
    EXPECT_EQ(ui.form1().UpDown19.position(), 23);
}

TEST_F(MainWindowViewTest, ContourViewForwardsTheMouseInViewPixels) {
    ui.start();
    qobject_cast<QAbstractButton*>(ui.startDialog().widgetFor(ui.form2().BitBtn1))->click();
    ui.mainWindow().tabs()->setCurrentIndex(kPageShape);
    widget<QAbstractButton>(ui.form1().SpeedButton6)->click();
    EXPECT_EQ(ui.form1().contour.ShapeTool, kShapeCircle);
    QWidget* view = widget<QWidget>(ui.form1().Image2);
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(86, 66));
    EXPECT_EQ(ui.form1().contour.ContourKind, kShapeCircle);
    EXPECT_EQ(ui.form1().contour.RadiusXPx, Round(20 * ui.form1().geometry.ViewScale));
    QTest::mouseRelease(view, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(ui.form1().editor.LastUpX, 10);
}

} // namespace
} // namespace orvello::qt

// The application lives on main's stack, so that it goes before the
// program's exit handlers run.
int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
