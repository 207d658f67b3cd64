/*
 * Drives the real Qt windows with simulated clicks, keys and mouse events and checks the binding
 * in both directions: widgets show what the form's controls hold, and what a user does to a widget
 * reaches the form. widgetFor leads from a control to its widget. The language picked in the start
 * dialog decides the captions, so tests pass that dialog before reading them. A message box blocks
 * the call that opened it, so a timer to close it is set beforehand. Exceptions from event
 * handlers are collected by an EventBoundary, and the fixture reports them as failures.
 */
#include "platform/numbers.h"
#include "platform/qt/services/qt_convert.h"
#include "platform/user_error.h"
#include "ui/desktop_ui.h"
#include "ui/seal_preview.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

namespace orvello::qt {
namespace {

// Past the start dialog in Russian.
void continueInRussian(DesktopUi& ui) {
    // The dialog has to be started before its button is pressed. The click is handled before
    // click() returns, so callers can use the main window at once.
    ui.start();
    qobject_cast<QAbstractButton*>(
        ui.startDialog().widgetFor(ui.startDialogForm().continueRussianButton))
        ->click();
}

// Builds the program for each test but does not start it, so a test can look at the state before
// the start dialog or choose the language itself.
class MainWindowViewTest : public ::testing::Test {
protected:
    // The decimal separator is a setting outside the window, and texts such as "0,3" below are
    // numbers only with a comma. The return value exists so that a member's initialiser can make
    // the call.
    static bool prepare() {
        setDecimalSeparator(',');
        return true;
    }

    // Gives null when the control's widget is not a W, so the type asked for has to match how the
    // control was bound.
    template <class W> W* widget(const ui::Control& c) {
        return qobject_cast<W*>(ui.mainWindow().widgetFor(c));
    }

    // Closes the message box that the next failing event opens.
    static void dismissNextMessage(QString* text) {
        // A zero timer fires as soon as an event loop runs, and the next one to run should be the
        // message box's own. Call this right before the failing act: events processed in between
        // would use the timer up with no box open. The string behind text must live until then.
        QTimer::singleShot(0, [text] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                // Qt gives the text label inside a QMessageBox this object name.
                if (auto* label = box->findChild<QLabel*>("qt_msgbox_label")) *text = label->text();
                // Closing the box ends its event loop, and only then does the act that opened it
                // return to the test.
                box->close();
            }
        });
    }

    // A fault of the program met at the event boundary fails the test.
    void TearDown() override {
        for (const std::string& bug : ui.boundary().bugs())
            ADD_FAILURE() << "internal error: " << bug;
    }

    // Stands before ui because members are initialised in order: the separator has to be set
    // before the window's fields are built.
    bool prepared_ = prepare();
    DesktopUi ui{QStringLiteral(ORVELLO_DATA_DIR)};
};

// Tests and scripts find a widget by the name of its control.
TEST_F(MainWindowViewTest, WidgetsAreNamedAfterTheirControls) {
    MainWindow& f = ui.mainWindowForm();
    auto* indent = ui.mainWindow().findChild<QLineEdit*>("centreIndent1Edit");
    ASSERT_NE(indent, nullptr);
    EXPECT_EQ(indent, widget<QLineEdit>(f.centrePage.centreIndent1Edit));
    EXPECT_EQ(ui.mainWindow().findChild<QAbstractButton*>("createButton"),
              widget<QAbstractButton>(f.createPage.createButton));
}

TEST_F(MainWindowViewTest, StartsWithTheShippedPicturesAndTheStartDialog) {
    // Read before start(), since the shipped pictures are already loaded when the program is
    // constructed.
    EXPECT_TRUE(ui.mainWindowForm().startupFailures().empty());
    ui.start();
    EXPECT_TRUE(ui.startDialog().isVisible());
    EXPECT_FALSE(ui.mainWindow().isVisible());
}

TEST_F(MainWindowViewTest, ContinueThenCreateShowsTheEnglishWindowAndThePreview) {
    ui.start();
    auto* cont = qobject_cast<QAbstractButton*>(
        ui.startDialog().widgetFor(ui.startDialogForm().continueEnglishButton));
    ASSERT_NE(cont, nullptr);
    cont->click();
    EXPECT_TRUE(ui.mainWindow().isVisible());
    EXPECT_FALSE(ui.startDialog().isVisible());
    EXPECT_EQ(ui.mainWindow().tabs()->tabText(0), "&Lines"); // Alt+L
    EXPECT_EQ(widget<QLabel>(ui.mainWindowForm().ringLinesPage.ringUpperHeadingLabel)->text(),
              "Upper lines:");

    ui.mainWindow().tabs()->setCurrentIndex(+Page::Create);
    // The tab was changed on the widget; the form's own page index has to follow.
    EXPECT_EQ(ui.mainWindowForm().pageTabs.pageIndex(), +Page::Create);
    auto* create = widget<QAbstractButton>(ui.mainWindowForm().createPage.createButton);
    EXPECT_EQ(create->text(), "Cre&ate");             // C, r and e answer the menus and tabs
    ui.mainWindowForm().sealBitmap.set(0, 0, kBlack); // Create must whiten it
    create->click();
    auto* shown = widget<SealPreview>(ui.mainWindowForm().createPage.previewImage);
    ASSERT_NE(shown, nullptr);
    const QImage preview = shown->grab().toImage();
    // The offset is the seal point at the view's top left corner, in seal units. Negated and
    // scaled it gives the seal's corner in the view: offset (-10, -5) at scale 2 puts it at (20,
    // 10).
    const QPointF sealCorner = -shown->zoom().offset() * shown->zoom().scale();
    // Two pixels in from the corner, which lands on the spot blackened above only if the new
    // drawing has not replaced it.
    EXPECT_EQ(preview.pixelColor((sealCorner + QPointF(2, 2)).toPoint()), QColor(Qt::white));
    int ink = 0; // the start seal: frame, outline ring and emblem
    for (int y = 0; y < preview.height(); ++y)
        for (int x = 0; x < preview.width(); ++x)
            ink += preview.pixelColor(x, y) == QColor(Qt::black) ? 1 : 0;
    EXPECT_GT(ink, 500);
    EXPECT_TRUE(widget<QWidget>(ui.mainWindowForm().createPage.zoomButton)->isVisible());
    // The first menu is the file menu, and index 1 in it is the item that saves the stamp.
    const auto actions = ui.mainWindow().menuBar()->actions().first()->menu()->actions();
    EXPECT_TRUE(actions[1]->isEnabled());
    EXPECT_EQ(actions[1]->text(), "&Save stamp");
}

TEST_F(MainWindowViewTest, AFieldThatIsNotANumberKeepsTheOldPageAndSaysWhy) {
    continueInRussian(ui);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ui.mainWindow()));
    QTabWidget* tabs = ui.mainWindow().tabs();
    QTabBar* bar = tabs->tabBar();
    // A real click on the tab bar, so that a refused page change goes the way it would for a user,
    // with the bar switching first.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(+Page::RingParams).center());
    ASSERT_EQ(tabs->currentIndex(), +Page::RingParams);
    auto* upIndent = widget<QLineEdit>(ui.mainWindowForm().ringParamsPage.ringIndentAbove1Edit);
    upIndent->setFocus();
    upIndent->selectAll();
    QTest::keyClick(upIndent, Qt::Key_Delete); // no message while typing
    EXPECT_EQ(ui.mainWindowForm().ringParamsPage.ringIndentAbove1Edit.text(), "");

    QString message;
    // Has to come before the click, which does not return until the message box is closed.
    dismissNextMessage(&message);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(+Page::Create).center());
    // The pair of quotes is empty because the message quotes the field's text, and the field was
    // just emptied.
    EXPECT_EQ(message, "Отступ сверху: «» — не число");
    // The tab, the page shown and the form agree on the page the window stayed on.
    EXPECT_EQ(tabs->currentIndex(), +Page::RingParams);
    EXPECT_EQ(tabs->currentWidget(), upIndent->parentWidget());
    EXPECT_EQ(ui.mainWindowForm().pageTabs.pageIndex(), +Page::RingParams);
    // The focus is put back on the field that stopped the change, ready for mending.
    EXPECT_EQ(ui.mainWindow().focusWidget(), upIndent);
    EXPECT_EQ(upIndent->selectedText(), upIndent->text());

    // Mended, the same click goes to the page.
    QTest::keyClicks(upIndent, "0,3");
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(+Page::Create).center());
    EXPECT_EQ(tabs->currentIndex(), +Page::Create);
    EXPECT_EQ(ui.mainWindowForm().pageTabs.pageIndex(), +Page::Create);
    EXPECT_EQ(tabs->currentWidget(),
              widget<QWidget>(ui.mainWindowForm().createPage.createButton)->parentWidget());
}

// Under a dark theme every tab's caption stands out from its tab.
QAbstractButton* widget(DesktopUi& ui, const ui::Control& c) {
    // Takes the program as an argument for tests that run without the fixture.
    return qobject_cast<QAbstractButton*>(ui.mainWindow().widgetFor(c));
}

TEST(ViewTheme, PageCaptionsAndIconsReadInADarkTheme) {
    // The palette belongs to the whole application, so it is kept here and put back at the end for
    // the tests that follow.
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    for (const auto role : {QPalette::Window, QPalette::Button, QPalette::Base})
        dark.setColor(role, QColor(0x30, 0x30, 0x30));
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        dark.setColor(role, Qt::white);
    // Set before the window is built, so that pictures drawn during construction already see the
    // dark colours.
    QApplication::setPalette(dark);
    {
        DesktopUi ui{QStringLiteral(ORVELLO_DATA_DIR)};
        continueInRussian(ui);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ui.mainWindow()));
        QTabBar* bar = ui.mainWindow().tabs()->tabBar();
        const QImage shot = bar->grab().toImage();
        for (int tab = 0; tab < bar->count(); ++tab) {
            // Three pixels are cut from every side to keep the tab's border out of the
            // measurement.
            const QRect r = bar->tabRect(tab).adjusted(3, 3, -3, -3);
            // The left edge at half height is taken as bare tab, with no letter on it.
            const int background = qGray(shot.pixel(r.left(), r.center().y()));
            int contrast = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    contrast = std::max(contrast, std::abs(qGray(shot.pixel(x, y)) - background));
            // White on the 0x30 grey gives 255 - 48 = 207, while black on it gives no more than
            // 48, so 120 separates a readable caption from a lost one.
            EXPECT_GT(contrast, 120) << "tab " << tab;
        }
        // The drawn icons take the buttons' text colour.
        const QImage icon = widget(ui, ui.mainWindowForm().shapePage.rectangleToolButton)
                                ->icon()
                                .pixmap(18, 18)
                                .toImage();
        int lightest = 0;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                if (qAlpha(icon.pixel(x, y)) > 200)
                    lightest = std::max(lightest, qGray(icon.pixel(x, y)));
        EXPECT_GT(lightest, 200);
    }
    // The window above is gone by now, so it never sees this change.
    QApplication::setPalette(light);
}

// Tab goes along a line's row, then to the next row.
TEST_F(MainWindowViewTest, TabGoesAlongARowThenDown) {
    continueInRussian(ui);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ui.mainWindow()));
    const RingLinesPage& lines = ui.mainWindowForm().ringLinesPage;
    const ui::Control* expected[] = {&lines.ringUpperText1Edit,    &lines.ringUpperFont1Combo,
                                     &lines.ringUpperSize1Spin,    &lines.ringUpperBold1Check,
                                     &lines.ringUpperItalic1Check, &lines.ringUpperText2Edit};
    // The position is carried from one round to the next, so each search goes on from the widget
    // that was reached last.
    QWidget* w = widget<QWidget>(*expected[0]);
    for (std::size_t i = 1; i < std::size(expected); ++i) {
        // The chain holds every widget of the window, including those the Tab key never stops at.
        // These are passed over: widgets without tab focus, and inner ones, such as a spin box's
        // line edit, that hand their focus to a proxy.
        do
            w = w->nextInFocusChain();
        while ((w->focusPolicy() & Qt::TabFocus) == 0 || w->focusProxy() != nullptr);
        EXPECT_EQ(w, widget<QWidget>(*expected[i])) << expected[i]->name();
    }
}

TEST_F(MainWindowViewTest, FontSizeSpinsTakeOneToAThousandPoints) {
    continueInRussian(ui);
    // Ring and centre lines are both sampled, the limits being set on each control separately.
    for (const ui::SpinEdit* size : {&ui.mainWindowForm().ringLinesPage.ringUpperSize1Spin,
                                     &ui.mainWindowForm().ringLinesPage.ringLowerSize3Spin,
                                     &ui.mainWindowForm().centrePage.centreSize1Spin,
                                     &ui.mainWindowForm().centrePage.centreSize3Spin}) {
        auto* spin = widget<QSpinBox>(*size);
        EXPECT_EQ(spin->minimum(), 1) << size->name();
        EXPECT_EQ(spin->maximum(), 1000) << size->name();
    }
}

TEST_F(MainWindowViewTest, TypingANegativeNumberIsNotInterrupted) {
    continueInRussian(ui);
    QTabWidget* tabs = ui.mainWindow().tabs();
    tabs->setCurrentIndex(+Page::RingParams);
    auto* angle = widget<QLineEdit>(ui.mainWindowForm().ringParamsPage.ringAngle1Edit);
    angle->selectAll();
    QTest::keyClicks(angle, "-15"); // a message box here would fail the test by blocking
    // The lone minus sign typed first is not a number yet. Once the digits are in, the stepper
    // stands at the whole value, in units of one.
    EXPECT_EQ(ui.mainWindowForm().ringParamsPage.ringAngle1Stepper.position(), -15);
}

// The four classic items keep their order among the new ones, each new
// item has its shortcut, and saving the seal waits for the first Create.
TEST_F(MainWindowViewTest, TheFileMenuKeepsItsPlaces) {
    continueInRussian(ui);
    const auto actions = ui.mainWindow().menuBar()->actions().first()->menu()->actions();
    // An empty text with no keys stands for the separator, which is the last entry but one.
    const struct {
        QString text;
        QString keys;
    } expected[] = {{"Новый", "Ctrl+N"},
                    {"Сохранить печать", "Ctrl+E"},
                    {"Экспорт для изготовления…", "Ctrl+Shift+E"},
                    {"Лист для изготовления…", ""},
                    {"Сохранить", "Ctrl+S"},
                    {"Сохранить параметры", "Ctrl+Shift+S"},
                    {"Загрузить параметры", "Ctrl+O"},
                    {"Недавние", ""},
                    {"Печать…", "Ctrl+P"},
                    {"Калибровка печати…", ""},
                    {"", ""},
                    {"Выход", "Ctrl+Q"}};
    // Stops the test on a wrong count, because the loop below indexes the menu by the length of
    // the expected list.
    ASSERT_EQ(actions.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const QAction* a = actions[static_cast<qsizetype>(i)];
        EXPECT_EQ(QString(a->text()).remove('&'), expected[i].text); // less its Alt letter
        EXPECT_EQ(a->shortcut().toString(), expected[i].keys) << i;
        EXPECT_TRUE(a->isVisible());
    }
    // The item for saving the stamp is off until a seal has been made; the click on Create below
    // has to turn it on.
    EXPECT_FALSE(actions[1]->isEnabled());
    widget<QAbstractButton>(ui.mainWindowForm().createPage.createButton)->click();
    EXPECT_TRUE(actions[1]->isEnabled());
    // Alt and a menu's first letter open it, rather than typing the letter.
    const auto menus = ui.mainWindow().menuBar()->actions();
    ASSERT_EQ(menus.size(), 3);
    // The first menu answers the Latin F even in the Russian window, while the other two take
    // Cyrillic letters.
    EXPECT_EQ(QKeySequence::mnemonic(menus[0]->text()), QKeySequence(Qt::ALT | Qt::Key_F));
    EXPECT_EQ(menus[1]->text(), "&Правка");
    EXPECT_EQ(menus[2]->text(), "&Справка");
}

TEST_F(MainWindowViewTest, TypingIntoAStepperFieldMovesTheStepper) {
    continueInRussian(ui);
    auto* centreIndent = widget<QLineEdit>(ui.mainWindowForm().centrePage.centreIndent1Edit);
    centreIndent->selectAll();
    QTest::keyClicks(centreIndent, "2,3");
    // This stepper counts in tenths, so 2,3 becomes position 23, unlike the angle stepper, which
    // counts in whole units.
    EXPECT_EQ(ui.mainWindowForm().centrePage.centreIndent1Stepper.position(), 23);
}

TEST_F(MainWindowViewTest, ContourViewForwardsTheMouseInViewPixels) {
    continueInRussian(ui);
    ui.mainWindow().tabs()->setCurrentIndex(+Page::Shape);
    widget<QAbstractButton>(ui.mainWindowForm().shapePage.circleToolButton)->click();
    EXPECT_EQ(ui.mainWindowForm().design.contour.shapeTool, ShapeCode::Circle);
    QWidget* view = widget<QWidget>(ui.mainWindowForm().shapePage.contourViewImage);
    // A release alone is enough to place the shape; no press is sent before it.
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(86, 66));
    EXPECT_EQ(ui.mainWindowForm().design.contour.kind, ShapeCode::Circle);
    // The 20 is a distance in view pixels. The design keeps its radius in its own pixels, so the
    // scale is applied, with halves rounded to the even neighbour: 2.5 would give 2.
    EXPECT_EQ(ui.mainWindowForm().design.contour.radiusXPx,
              roundHalfEven(20 * ui.mainWindowForm().design.geometry.viewScale));
    // The right button is passed on too, with the position where it was let go.
    QTest::mouseRelease(view, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(ui.mainWindowForm().design.editor.lastUpX, 10);
}

TEST_F(MainWindowViewTest, GroupedButtonsAlwaysShowTheModelsState) {
    continueInRussian(ui);
    // The pad's centre starts down; the circle tool goes down on its first click.
    auto* centre = widget<QAbstractButton>(ui.mainWindowForm().createPage.chordBiasNoneButton);
    auto* circle = widget<QAbstractButton>(ui.mainWindowForm().shapePage.circleToolButton);
    // The second click is the test: a checkable Qt button would pop up again by itself, while in
    // the model it stays down, so the view has to press the widget back.
    for (int click = 0; click < 2; ++click) {
        centre->click();
        circle->click();
        EXPECT_TRUE(ui.mainWindowForm().createPage.chordBiasNoneButton.down());
        EXPECT_TRUE(centre->isChecked()) << click;
        EXPECT_TRUE(circle->isChecked()) << click;
    }
    // Choosing another tool of the group lets the circle button up without a click on it.
    widget<QAbstractButton>(ui.mainWindowForm().shapePage.ellipseToolButton)->click();
    EXPECT_FALSE(circle->isChecked());
}

TEST(ViewBinding, ASpinFieldShowsWhatItsControlHolds) {
    EventBoundary boundary;
    ViewSync view(boundary);
    ui::ControlRegistry form;
    // A minimum and maximum of zero mean no limits. A QSpinBox stops at 99 unless told otherwise,
    // so a forgotten range would cut the 40000 below.
    ui::SpinEdit unlimited(&form, "Unlimited", {}, 0, 0, 0);
    ui::SpinEdit limited(&form, "Limited", {}, 20, 160, 40);
    // Declared last and so destroyed first, taking the bound widgets with it before the controls
    // they show.
    QWidget parent;
    auto* wide = qobject_cast<QSpinBox*>(view.bind(unlimited, &parent));
    auto* narrow = qobject_cast<QSpinBox*>(view.bind(limited, &parent));
    unlimited.setValue(40000);
    // Carries the controls' values over to the widgets, so the checks come after it.
    view.syncAll();
    EXPECT_EQ(wide->value(), 40000);
    EXPECT_EQ(narrow->minimum(), 20);
    EXPECT_EQ(narrow->maximum(), 160);
}

TEST(ViewBinding, FontListsDropDownWideEnoughForTheLongestName) {
    EventBoundary boundary;
    ViewSync view(boundary);
    ui::ControlRegistry form;
    // The box is only 60 pixels wide, far less than the long name needs.
    ui::ComboBox fonts(&form, "Fonts", {ui::Place::kOnWindow, 0, 0, 60, 20}, "Arial");
    const std::string longest = "A Rather Long Font Family Name That Would Be Cut";
    fonts.addItem("Arial");
    fonts.addItem(longest);
    QWidget parent;
    auto* box = qobject_cast<QComboBox*>(view.bind(fonts, &parent));
    // Measured in the box's own font, so the check holds whatever fonts the machine has.
    EXPECT_GE(box->view()->minimumWidth(), box->fontMetrics().horizontalAdvance(toQ(longest)));
}

// A number field that holds no number yet interrupts nobody: every key
// reaches it, the status line says which field and what, in the window's
// language, and the field is tinted until it holds a number again.
TEST_F(MainWindowViewTest, TypingANonNumberIntoAFieldOpensNoMessage) {
    for (const bool english : {false, true}) {
        // A second program beside the fixture's, built anew for each language because the choice
        // is made in its start dialog.
        DesktopUi window{QStringLiteral(ORVELLO_DATA_DIR)};
        window.start();
        MainWindow& f = window.mainWindowForm();
        const StartDialog& start = window.startDialogForm();
        qobject_cast<QAbstractButton*>(
            window.startDialog().widgetFor(english ? start.continueEnglishButton
                                                   : start.continueRussianButton))
            ->click();
        window.mainWindow().tabs()->setCurrentIndex(+Page::RingParams);
        auto* field = qobject_cast<QLineEdit*>(
            window.mainWindow().widgetFor(f.ringParamsPage.ringIndentAbove1Edit));
        ASSERT_NE(field, nullptr);
        // Counts the boxes met. The timer repeats instead of firing once, so a box opened by any
        // key is counted and closed rather than blocking the test.
        int boxes = 0;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&boxes] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                ++boxes;
                box->close();
            }
        });
        closer.start(5);
        field->setFocus();
        // With the whole text selected, the first key replaces the old number.
        field->selectAll();
        QTest::keyClicks(field, "abc");
        QApplication::processEvents();
        EXPECT_EQ(boxes, 0) << english;
        // Leaving the field is no act on it either.
        QTest::keyClick(field, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(boxes, 0) << english;
        // Coming back must show the text as it was typed, not put a number in its place.
        field->setFocus();
        EXPECT_EQ(field->text(), "abc");
        EXPECT_EQ(f.statusBar.text(),
                  english ? "Up intervals: 'abc' is not a valid floating point value"
                          : "Отступ сверху: «abc» — не число");
        // The tint is applied as a style sheet on the field, so an empty sheet means no tint.
        EXPECT_FALSE(field->styleSheet().isEmpty());
        field->selectAll();
        QTest::keyClicks(field, "2");
        QApplication::processEvents();
        EXPECT_EQ(f.statusBar.text(), "");
        EXPECT_TRUE(field->styleSheet().isEmpty());
        EXPECT_EQ(boxes, 0);
        // The fixture's TearDown looks only at its own program, so this one's failures are
        // reported here.
        for (const std::string& bug : window.boundary().bugs())
            ADD_FAILURE() << "internal error: " << bug;
    }
}

// The question before a design is dropped names its answers plainly, in
// the window's language.
TEST(ViewQuestions, UnsavedChangesAreSavedDroppedOrKept) {
    for (const bool english : {false, true}) {
        QtQuestions questions;
        // The language is given as a function, so it can be asked for when a question is put.
        questions.setLanguage([english] { return english; });
        QStringList buttons;
        // Fires inside the question's own event loop, since saveChanges does not return before it
        // has an answer.
        QTimer::singleShot(0, [&buttons, english] {
            QWidget* box = QApplication::activeModalWidget();
            if (box == nullptr) return;
            QAbstractButton* dontSave = nullptr;
            for (QAbstractButton* b : box->findChildren<QAbstractButton*>()) {
                // Every caption is noted, so a failed test can show what the buttons really said.
                buttons << b->text();
                if (b->text() == (english ? "Don't Save" : "Не сохранять")) dontSave = b;
            }
            if (dontSave != nullptr)
                dontSave->click();
            else
                box->close(); // the answer is then Cancel, and the test fails
        });
        EXPECT_EQ(questions.saveChanges("?"), SaveAnswer::Discard)
            << buttons.join('|').toStdString();
    }
}

// The window system shows the program's own icon, and ties its windows to
// the menu entry.
TEST(ApplicationIdentity, IconInEverySizeAndTheDesktopFile) {
    setApplicationIdentity();
    // Lists the pictures the icon actually holds, so a size that could only be had by scaling
    // another one is not found here.
    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    for (const int side : {16, 32, 48, 64, 128, 256})
        EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
    EXPECT_FALSE(QApplication::windowIcon().pixmap(48).isNull());
    EXPECT_EQ(QGuiApplication::desktopFileName(), "orvello");
}

TEST(ViewBinding, UserErrorsAreMessagesAndOtherFailuresAreReportedAsBugs) {
    EventBoundary boundary;
    int repaints = 0;
    // Runs after each event, including one that ended in an exception, which the count at the end
    // confirms.
    boundary.setAfterEvent([&] { ++repaints; });
    // Has to be called before each run, because each failing event opens a box of its own and the
    // timer fires only once.
    auto dismiss = [] {
        QTimer::singleShot(0, [] {
            if (QWidget* box = QApplication::activeModalWidget()) box->close();
        });
    };
    dismiss();
    boundary.run([] { throw ConversionError("'x' is not a valid integer value"); });
    EXPECT_TRUE(boundary.bugs().empty());
    dismiss();
    // Not a UserError, so it counts as a fault of the program: besides the box, its text is kept
    // in the list of bugs.
    boundary.run([] { throw std::out_of_range("index 51"); });
    ASSERT_EQ(boundary.bugs().size(), 1u);
    EXPECT_EQ(boundary.bugs()[0], "index 51");
    EXPECT_EQ(repaints, 2); // the windows show what each event left
}

TEST_F(MainWindowViewTest, TheToolkitSpeaksTheWindowsLanguage) {
    ui.start();
    // QPlatformTheme is the context in which Qt looks up the captions of its standard buttons.
    // They are Russian from the start, before a language is chosen.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Save"), "Сохранить");
    qobject_cast<QAbstractButton*>(
        ui.startDialog().widgetFor(ui.startDialogForm().continueEnglishButton))
        ->click();
    // Choosing English has to take the Russian translation out of use again.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Save"), "Save");
}

TEST(ViewBinding, TheProgramsOwnMessagesSpeakTheWindowsLanguage) {
    EventBoundary boundary;
    bool english = false;
    boundary.setLanguage([&] { return english; });
    // Throws the error through the boundary and returns the text the user would see. run() blocks
    // until the timer has closed the box, so text is filled by the time it is returned.
    auto said = [&](const UserError& error) {
        QString text;
        QTimer::singleShot(0, [&text] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                if (auto* label = box->findChild<QLabel*>("qt_msgbox_label")) text = label->text();
                box->close();
            }
        });
        // Throwing through this reference copies the object as a plain UserError, whatever its
        // real class, so the texts in both languages have to be held by the base class.
        boundary.run([&] { throw error; });
        return text;
    };
    const FileError missing("Cannot open \"a.o70\": No such file.", "Не удалось открыть «a.o70».");
    EXPECT_EQ(said(missing), "Не удалось открыть «a.o70».");
    // The platform's conversion messages keep their one exact text.
    EXPECT_EQ(said(ConversionError("'x' is not a valid integer value")),
              "'x' is not a valid integer value");
    // The boundary asks its language function for each message, so changing the captured flag is
    // enough.
    english = true;
    EXPECT_EQ(said(missing), "Cannot open \"a.o70\": No such file.");
}

TEST_F(MainWindowViewTest, TheStatusLinePaintsAtMostSixtyTimesASecondAndEndsOnTheLastText) {
    continueInRussian(ui);
    // Counts the paint events of the widget it watches. Returning false lets each one go on to the
    // widget, so watching changes nothing.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++paints;
            return false;
        }
    } counter;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ui.mainWindow()));
    ui.mainWindow().statusLine()->installEventFilter(&counter);
    QElapsedTimer clock;
    clock.start();
    // Each percentage from 0 to 99 is written four times in a row, without returning to the event
    // loop.
    for (int i = 0; i < 400; ++i)
        ui.mainWindowForm().progress.write(Stage::RingLines, i / 4);
    const qint64 ms = clock.elapsed();
    // One paint in 16 ms is about sixty a second, with two to spare: 80 ms would allow 2 + 5 = 7.
    EXPECT_LE(counter.paints, 2 + ms / 16);
    // The last text may have been held back by the limit, so this brings the line up to date
    // before it is read.
    ui.mainWindow().sync();
    EXPECT_EQ(ui.mainWindow().statusLine()->text(), "Наложение строк: 99%");
}

// Every page tab, button and check box answers an Alt letter of its own
// caption, no two alike where they share the keyboard (the menu bar, the
// tabs and the page in sight), in both languages; the key does what a
// click does.
TEST_F(MainWindowViewTest, AltLettersAreUniqueOnEveryPageInBothLanguages) {
    continueInRussian(ui);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ui.mainWindow()));
    // Gives the Alt letter of a caption in lower case, so that S and s count as the same key, or a
    // null character if there is none. A doubled ampersand is a printed one and is removed first:
    // "Cla&ssic layout" gives s.
    const auto letterOf = [](const QString& text) {
        const qsizetype at = QString(text).replace("&&", "").indexOf('&');
        return at < 0 ? QChar() : QString(text).replace("&&", "").at(at + 1).toLower();
    };
    for (const bool english : {false, true}) {
        // Russian is tested first because the English texts are then written over it, and nothing
        // here turns them back.
        ui.mainWindowForm().englishUi = english ? 1 : 0;
        if (english) ui.mainWindowForm().applyEnglishTexts();
        ui.mainWindow().sync();
        // Letters of the menus and tabs, which can be reached from every page and so must not be
        // used by any button on one.
        QString shared;
        for (QAction* menu : ui.mainWindow().menuBar()->actions())
            shared += letterOf(menu->text());
        QTabWidget* tabs = ui.mainWindow().tabs();
        for (int i = 0; i < tabs->count(); ++i)
            shared += letterOf(tabs->tabText(i));
        // A caption without a letter adds a null character, so two such captions are reported as a
        // clash too.
        for (const QChar letter : shared)
            EXPECT_EQ(shared.count(letter), 1) << english << " " << QString(letter).toStdString();
        // Menu items need to differ only within their own menu, as their letters work while it is
        // open.
        for (QAction* menu : ui.mainWindow().menuBar()->actions()) {
            QString items;
            for (QAction* item : menu->menu()->actions())
                if (!item->isSeparator()) items += letterOf(item->text());
            for (const QChar letter : items)
                EXPECT_EQ(items.count(letter), 1) << menu->text().toStdString();
            EXPECT_GE(items.size(), menu->menu()->actions().size() - 1)
                << menu->text().toStdString(); // every item but a separator
        }
        for (int i = 0; i < tabs->count(); ++i) {
            // Every page starts again from the shared letters, since only one page is in sight at
            // a time and two pages may use the same letter.
            QString page = shared;
            for (QAbstractButton* b : tabs->widget(i)->findChildren<QAbstractButton*>()) {
                const QChar letter = letterOf(b->text());
                // Buttons without an Alt letter take no key and cannot clash.
                if (letter.isNull()) continue;
                EXPECT_FALSE(page.contains(letter))
                    << english << " page " << i << ": " << b->text().toStdString();
                page += letter;
            }
        }
    }
    // The widget answers Alt and its letter (pressed in a real window under
    // Xvfb, Alt+S ticks "Cla&ssic layout").
    auto* classic = widget<QCheckBox>(ui.mainWindowForm().ringParamsPage.ringClassicLayoutCheck);
    // Qt's key codes for letters equal the character code of the capital, so the s found in the
    // caption becomes Key_S. The loop above ended in English, and the caption is read in that
    // language.
    const auto key = static_cast<Qt::Key>(letterOf(classic->text()).toUpper().unicode());
    EXPECT_EQ(classic->shortcut(), QKeySequence(Qt::AltModifier | key));
}

// A screen reader hears every control that takes the focus by a name of
// its own, and every caption names the field it stands by, on every page in
// both languages.
TEST_F(MainWindowViewTest, EveryControlHasANameAndEveryCaptionItsField) {
    continueInRussian(ui);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ui.mainWindow()));
    for (const bool english : {false, true}) {
        if (english) {
            ui.mainWindowForm().englishUi = 1;
            ui.mainWindowForm().applyEnglishTexts();
        }
        ui.mainWindow().sync();
        QTabWidget* tabs = ui.mainWindow().tabs();
        for (int i = 0; i < tabs->count(); ++i) {
            // The page has to be in front, or isVisible() below would be false for its labels and
            // they would all be skipped.
            tabs->setCurrentIndex(i);
            for (QWidget* w : tabs->widget(i)->findChildren<QWidget*>()) {
                const std::string what = std::to_string(english) + " page " + std::to_string(i) +
                                         ": " + w->objectName().toStdString();
                if (auto* label = qobject_cast<QLabel*>(w);
                    label != nullptr && !label->text().isEmpty() && label->isVisible()) {
                    // Qt uses a label's buddy to tell assistive tools which field the caption
                    // belongs to.
                    EXPECT_NE(label->buddy(), nullptr)
                        << what << " " << label->text().toStdString();
                }
                // A spin box speaks for the line edit inside it.
                if (w->focusPolicy() == Qt::NoFocus || w->objectName().isEmpty() ||
                    w->objectName().startsWith("qt_"))
                    continue;
                QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(w);
                // The next line goes through this pointer, so a missing interface stops the test
                // here.
                ASSERT_NE(heard, nullptr) << what;
                EXPECT_FALSE(heard->text(QAccessible::Name).isEmpty()) << what;
            }
        }
    }
}

// Captions name the field they stand by or over, and controls are heard by
// what they are for.
TEST_F(MainWindowViewTest, CaptionsNameTheirFieldsAndControlsSayWhatTheyAreFor) {
    continueInRussian(ui);
    MainWindow& f = ui.mainWindowForm();
    // Where a caption heads a whole column or block, its buddy is the first field under it.
    const std::pair<const ui::Control*, const ui::Control*> buddies[] = {
        {&f.createPage.rotationAngleLabel, &f.createPage.rotationAngleSpin},
        {&f.ringParamsPage.ringFloorLabel, &f.ringParamsPage.ringFloorEdit},
        {&f.ringLinesPage.ringLowerHeadingLabel, &f.ringLinesPage.ringLowerText1Edit},
        {&f.ringParamsPage.ringIndentAboveColumnLabel, &f.ringParamsPage.ringIndentAbove1Edit},
        {&f.shapePage.radiusXLabel, &f.shapePage.radiusXEdit},
    };
    for (const auto& [caption, field] : buddies)
        EXPECT_EQ(widget<QLabel>(*caption)->buddy(), widget<QWidget>(*field)) << caption->name();
    // The number of the line is part of the name, since a bare "font" or "bold" would sound the
    // same in every row.
    const std::pair<const ui::Control*, const char*> names[] = {
        {&f.ringLinesPage.ringUpperBold2Check, "Жирный верхний текст кольца 2"},
        {&f.ringParamsPage.ringAngle3Edit, "Угол поворота кольца 3"},
        {&f.centrePage.centreFont1Combo, "Шрифт строки центра 1"},
        {&f.createPage.inkRedSlider, "Красная составляющая краски"},
        {&f.shapePage.circleToolButton, "Окружность"},
    };
    for (const auto& [control, name] : names)
        EXPECT_EQ(widget<QWidget>(*control)->accessibleName().toStdString(), name)
            << control->name();
    // Where a name is not enough, a description says how to use it.
    for (const ui::Control* described :
         {static_cast<const ui::Control*>(&f.shapePage.circleToolButton),
          static_cast<const ui::Control*>(&f.createPage.inkRedSlider),
          static_cast<const ui::Control*>(&f.createPage.sheetPlacementPanel),
          static_cast<const ui::Control*>(&f.createPage.previewImage)}) {
        // Asked through the accessibility interface, which is the way a screen reader would get
        // the text.
        QAccessibleInterface* heard =
            QAccessible::queryAccessibleInterface(widget<QWidget>(*described));
        ASSERT_NE(heard, nullptr);
        EXPECT_FALSE(heard->text(QAccessible::Description).isEmpty()) << described->name();
    }
}

// On a screen at 200 % the banner is drawn afresh, not its pixels doubled,
// and the drawn icons have pictures of their own at that scale.
TEST_F(MainWindowViewTest, TheBannerAndIconsAreSharpAtTwoHundredPercent) {
    continueInRussian(ui);
    QWidget* banner = widget<QWidget>(ui.mainWindowForm().bannerImage);
    QImage fine(banner->size() * 2, QImage::Format_RGB32);
    // Tells the painter that two image pixels make one logical pixel. Without it the banner would
    // be drawn at its plain size and fill only a quarter of the image.
    fine.setDevicePixelRatio(2);
    banner->render(&fine);
    // Pixels doubled make every 2 x 2 block one colour; the title's edges
    // drawn at 200 % do not.
    int mixed = 0;
    // Steps of two keep each block on the four pixels that one doubled pixel would cover; an odd
    // last row is left out.
    for (int y = 0; y + 1 < fine.height(); y += 2)
        for (int x = 0; x + 1 < fine.width(); x += 2) {
            const QRgb c = fine.pixel(x, y);
            mixed += fine.pixel(x + 1, y) != c || fine.pixel(x, y + 1) != c ||
                     fine.pixel(x + 1, y + 1) != c;
        }
    // The image has width * height / 4 blocks, and more than one in a hundred must be mixed: an
    // image of 1200 by 200 has 60000 blocks and needs over 600.
    EXPECT_GT(mixed, fine.width() * fine.height() / 4 / 100);
    for (const ui::Control* tool :
         {static_cast<const ui::Control*>(&ui.mainWindowForm().shapePage.circleToolButton),
          static_cast<const ui::Control*>(&ui.mainWindowForm().createPage.chordBiasUpButton)}) {
        const QIcon icon = widget<QAbstractButton>(*tool)->icon();
        const QSize side = icon.availableSizes().front();
        // QIcon does not enlarge a picture that is too small but hands back a smaller one, so the
        // doubled size appears only if the icon can really supply it.
        EXPECT_EQ(icon.pixmap(side, 2.0).size(), side * 2) << tool->name();
    }
}

// A line cleared right after a progress paint reads clear, with nothing
// else to come that would show the last text.
TEST_F(MainWindowViewTest, AStatusLineClearedJustAfterProgressShowsNothing) {
    continueInRussian(ui);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ui.mainWindow()));
    ui.mainWindowForm().progress.write(Stage::Frame, 0);
    // Coming straight after the first, this text may still be waiting for its turn to be painted
    // when the line is cleared.
    ui.mainWindowForm().progress.write(Stage::Frame, 50);
    ui.mainWindowForm().progress.clear();
    // Gives a repaint that was put off the chance to run, which is when an old text could come
    // back.
    QApplication::processEvents();
    EXPECT_EQ(ui.mainWindow().statusLine()->text(), "");
}

// Painting a page's pictures (the frame preview, the emblem's thumbnail) is
// no change of the design: the seal is not drawn again and again while the
// page is shown.
TEST_F(MainWindowViewTest, ShowingAPageDrawsTheSealNoMoreThanOnce) {
    continueInRussian(ui);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ui.mainWindow()));
    auto* tabs = ui.mainWindow().findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    for (int page = 0; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        // Lets the drawing that the page change itself may cause finish before counting starts.
        QTest::qWait(100);
        // Drawing the seal reports progress on the status line, so a revision that stays the same
        // for the next 300 ms means that nothing was drawn.
        const auto drawn = ui.mainWindowForm().statusBar.revision();
        QTest::qWait(300);
        EXPECT_EQ(ui.mainWindowForm().statusBar.revision(), drawn) << "page " << page;
    }
}

TEST(ViewLifetime, TheFormKeepsNoCallbackIntoAViewThatIsGone) {
    QtImageReader images;
    QtFontCatalog fonts;
    QtTextEngine text;
    // Built by hand instead of through DesktopUi, so that the view can be destroyed while the form
    // lives on. The readers stand above it and so outlive it.
    Desktop desktop(images, fonts, text, ORVELLO_DATA_DIR);
    MainWindow form(desktop);
    EventBoundary boundary;
    {
        // The view hooks itself into the form's status line when constructed, and has to unhook
        // itself at the end of this block.
        MainWindowView view(form, boundary);
        EXPECT_TRUE(form.statusBar.onRepaint);
    }
    EXPECT_FALSE(form.statusBar.onRepaint);
    form.progress.write(Stage::Frame, 5); // must not reach the destroyed view
}

} // namespace
} // namespace orvello::qt
