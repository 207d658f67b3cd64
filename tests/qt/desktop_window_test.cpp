// The window among the desktop's habits: its title, undo keys inside a
// field, files dropped on it, and the language offered first.
#include "support/temp_dir.h"
#include "ui/desktop_ui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTabWidget>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace orvello::qt {
namespace {

// Each test begins in the main window, past the start dialog in Russian, with a settings file of
// its own in a temporary directory.
class DesktopWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui.start();
        qobject_cast<QAbstractButton*>(
            ui.startDialog().widgetFor(ui.startDialogForm().continueRussianButton))
            ->click();
    }
    // The boundary collects exceptions thrown in event handlers instead of letting them out, so a
    // test would pass over them unless they were turned into failures here.
    void TearDown() override {
        for (const std::string& bug : ui.boundary().bugs())
            ADD_FAILURE() << "internal error: " << bug;
    }
    // Gives null when the control's widget is not a W.
    template <class W> W* widget(const ui::Control& c) {
        return qobject_cast<W*>(ui.mainWindow().widgetFor(c));
    }
    // Both events go to the main window, not to the target widget, so the window itself has to
    // find from the position what lies under the drop.
    void drop(const QString& file, QWidget* onto) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        const QPoint at = onto->mapTo(&ui.mainWindow(), onto->rect().center());
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&ui.mainWindow(), &enter);
        // A failure here returns from drop only; the calling test goes on to its own checks.
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent event(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&ui.mainWindow(), &event);
    }

    // Must stay above ui, which takes a path inside it: members are built in this order and
    // destroyed in reverse, so the directory outlasts the program.
    testing::TempDir dir;
    DesktopUi ui{QStringLiteral(ORVELLO_DATA_DIR),
                 {QString::fromStdString(dir.file("orvello.ini")), {}}};
};

TEST_F(DesktopWindowTest, TheTitleFollowsTheDesign) {
    EXPECT_EQ(ui.mainWindow().windowTitle(), "Без имени — Orvello");
    QTest::keyClicks(widget<QLineEdit>(ui.mainWindowForm().ringLinesPage.ringUpperText1Edit),
                     "SEAL");
    EXPECT_EQ(ui.mainWindow().windowTitle(), "*Без имени — Orvello");
}

// Letters Windows-1251 has no code for stay in the field as typed and reach
// the design.
TEST_F(DesktopWindowTest, AFieldKeepsLettersOfAnyAlphabet) {
    auto* field = widget<QLineEdit>(ui.mainWindowForm().ringLinesPage.ringUpperText1Edit);
    for (const QChar letter : QStringLiteral("ҚАЗАҚСТАН ΑΘΗΝΑ")) // typed as a keyboard does
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(letter), Qt::NoModifier);
    EXPECT_EQ(field->text(), QStringLiteral("ҚАЗАҚСТАН ΑΘΗΝΑ"));
    EXPECT_EQ(ui.mainWindowForm().ringLinesPage.ringUpperText1Edit.text(), "ҚАЗАҚСТАН ΑΘΗΝΑ");
}

// Ctrl+Z in a field takes back the typing as the Edit menu does, not the
// field's own last keystroke.
TEST_F(DesktopWindowTest, UndoKeysInAFieldUndoTheWindowsChange) {
    ui.mainWindow().activateWindow();
    // Focus and key shortcuts depend on the window being active, so the test stops here if it
    // never becomes so.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ui.mainWindow()));
    auto* field = widget<QLineEdit>(ui.mainWindowForm().ringLinesPage.ringUpperText1Edit);
    field->setFocus();
    QTest::keyClicks(field, "SEAL");
    QTest::qWait(100); // the seal is drawn and the typing becomes one change
    ASSERT_TRUE(ui.mainWindowForm().history.canUndo());
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "");
    // One undo emptied both the field and the history, so the four keystrokes were a single
    // change.
    EXPECT_FALSE(ui.mainWindowForm().history.canUndo());
    QTest::keyClick(field, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "SEAL");
}

TEST_F(DesktopWindowTest, PicturesDroppedOnTheirPreviewsAndDesignsAnywhereOpen) {
    const QString picture = QStringLiteral(ORVELLO_DATA_DIR "/r2.bmp");
    // The previews that receive the drops are on this page, so it has to be the one shown.
    ui.mainWindow().tabs()->setCurrentIndex(+Page::Shape);
    drop(picture, widget<QWidget>(ui.mainWindowForm().shapePage.framePreviewImage));
    EXPECT_EQ(ui.mainWindowForm().design.framePictureFile, picture.toStdString());

    ui.mainWindowForm().writeDesignFile(dir.file("dropped.o70"));
    // Starting a new design first means that the file name in the title can only come from the
    // drop.
    ui.mainWindowForm().newDesign();
    drop(QString::fromStdString(dir.file("dropped.o70")),
         widget<QWidget>(ui.mainWindowForm().shapePage.contourViewImage));
    EXPECT_EQ(ui.mainWindow().windowTitle(), "dropped.o70 — Orvello");
}

TEST(StartDialogLanguage, TheLanguageChosenLastHasTheFocus) {
    const testing::TempDir dir;
    // Both programs below use this one settings file, which is how the first one's choice can
    // reach the second.
    const UserFiles files{QString::fromStdString(dir.file("orvello.ini")), {}};
    {
        // The inner block ends this program before the next is built, as closing and reopening it
        // would.
        DesktopUi ui(QStringLiteral(ORVELLO_DATA_DIR), files);
        ui.start();
        // With no settings saved yet, the Russian button has the focus.
        EXPECT_EQ(ui.startDialog().focusWidget(),
                  ui.startDialog().widgetFor(ui.startDialogForm().continueRussianButton));
        qobject_cast<QAbstractButton*>(
            ui.startDialog().widgetFor(ui.startDialogForm().continueEnglishButton))
            ->click();
    }
    DesktopUi ui(QStringLiteral(ORVELLO_DATA_DIR), files);
    ui.start();
    EXPECT_EQ(ui.startDialog().focusWidget(),
              ui.startDialog().widgetFor(ui.startDialogForm().continueEnglishButton));
}

} // namespace
} // namespace orvello::qt
