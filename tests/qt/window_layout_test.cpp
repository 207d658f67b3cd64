#include "support/temp_dir.h"
#include "ui/desktop_ui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace orvello::qt {
namespace {

// The window in a language and with its texts at a scale, as a screen at
// 100 % or 200 % shows them.
struct LayoutCase {
    bool english;
    double fontScale;
};

class WindowLayoutTest : public ::testing::TestWithParam<LayoutCase> {
protected:
    static bool scaleFont(double scale) {
        setWindowFont();
        QFont font = QApplication::font();
        font.setPointSizeF(font.pointSizeF() * scale);
        QApplication::setFont(font);
        return true;
    }
    void TearDown() override { QApplication::setFont(savedFont_); }

    // Past the start dialog, with the seal created and looked at 1:1, so
    // that the zoom button and the scroll bars show as well.
    void openWindow() {
        ui.start();
        auto& go = GetParam().english ? ui.startDialogForm().continueEnglishButton
                                      : ui.startDialogForm().continueRussianButton;
        qobject_cast<QAbstractButton*>(ui.startDialog().widgetFor(go))->click();
        ui.mainWindow().tabs()->setCurrentIndex(+Page::Create);
        for (ui::Button* b : {&ui.mainWindowForm().createPage.createButton,
                              &ui.mainWindowForm().createPage.zoomButton})
            qobject_cast<QAbstractButton*>(ui.mainWindow().widgetFor(*b))->click();
    }

    // The widgets of the controls that show while `page` is chosen.
    std::vector<QWidget*> shownOn(int page) {
        ui.mainWindow().tabs()->setCurrentIndex(page);
        QApplication::processEvents();
        std::vector<QWidget*> shown;
        for (const ui::Control* c : ui.mainWindowForm().controls())
            if (QWidget* w = ui.mainWindow().widgetFor(*c); w != nullptr && w->isVisible())
                shown.push_back(w);
        return shown;
    }

    // Widgets drawn inside another control's widget: the sheet's cross.
    std::set<const QWidget*> drawnOnOthers() {
        std::set<const QWidget*> inside;
        for (const ui::Control* c : ui.mainWindowForm().controls())
            if (c->container() != nullptr) inside.insert(ui.mainWindow().widgetFor(*c));
        return inside;
    }

    static std::string describe(QRect r) {
        return QString("%1,%2 %3x%4")
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height())
            .toStdString();
    }

    QRect onWindow(const QWidget* w) {
        return {w->mapTo(&ui.mainWindow(), QPoint(0, 0)), w->size()};
    }

    QFont savedFont_ = QApplication::font();
    bool scaled_ = scaleFont(GetParam().fontScale);
    DesktopUi ui{QStringLiteral(ORVELLO_DATA_DIR)};
};

// At its smallest the window still shows every control whole: inside its
// page, at least as large as its text needs, and clear of every other.
TEST_P(WindowLayoutTest, NoControlIsCutOrCoveredAtTheSmallestWindow) {
    openWindow();
    ui.mainWindow().resize(1, 1);
    QApplication::processEvents();
    const std::set<const QWidget*> inside = drawnOnOthers();
    for (int page = 0; page < 5; ++page) {
        const std::vector<QWidget*> shown = shownOn(page);
        ASSERT_GT(shown.size(), 10u) << "page " << page;
        for (const QWidget* w : shown) {
            const std::string name = w->objectName().toStdString();
            EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << name << " is cut";
            EXPECT_EQ(w->size().expandedTo(w->minimumSizeHint()), w->size())
                << name << " is smaller than its text";
        }
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                if (inside.contains(shown[i]) || inside.contains(shown[j])) continue;
                EXPECT_FALSE(onWindow(shown[i]).intersects(onWindow(shown[j])))
                    << shown[i]->objectName().toStdString() << " covers "
                    << shown[j]->objectName().toStdString() << " on page " << page << ": "
                    << describe(onWindow(shown[i])) << " and " << describe(onWindow(shown[j]));
            }
    }
}

TEST_P(WindowLayoutTest, TheWindowGrowsAndThePreviewTakesTheRoom) {
    openWindow();
    QWidget* preview = ui.mainWindow().widgetFor(ui.mainWindowForm().createPage.previewImage);
    ui.mainWindow().resize(1, 1);
    QApplication::processEvents();
    const QSize smallest = ui.mainWindow().size();
    const QSize smallPreview = preview->size();
    if (GetParam().fontScale == 1) {
        EXPECT_LE(smallest.width(), 1024);
        EXPECT_LE(smallest.height(), 600);
    }
    ui.mainWindow().resize(smallest + QSize(400, 300));
    QApplication::processEvents();
    EXPECT_EQ(preview->size(), smallPreview + QSize(400, 300));
}

INSTANTIATE_TEST_SUITE_P(BothLanguagesAtTwoScales, WindowLayoutTest,
                         ::testing::Values(LayoutCase{false, 1}, LayoutCase{true, 1},
                                           LayoutCase{false, 2}, LayoutCase{true, 2}),
                         [](const auto& info) {
                             return std::string(info.param.english ? "English" : "Russian") +
                                    (info.param.fontScale == 1 ? "At100" : "At200");
                         });

// Past the start dialog in Russian.
void openInRussian(DesktopUi& ui) {
    ui.start();
    qobject_cast<QAbstractButton*>(
        ui.startDialog().widgetFor(ui.startDialogForm().continueRussianButton))
        ->click();
}

TEST(WindowGeometry, TheWindowOpensAsLargeAsItWasLeft) {
    const testing::TempDir dir;
    const UserFiles files{QString::fromStdString(dir.file("orvello.ini")), {}};
    const auto open = openInRussian;
    {
        DesktopUi ui(QStringLiteral(ORVELLO_DATA_DIR), files);
        open(ui);
        ui.mainWindow().resize(1111, 777);
    }
    DesktopUi ui(QStringLiteral(ORVELLO_DATA_DIR), files);
    open(ui);
    EXPECT_EQ(ui.mainWindow().size(), QSize(1111, 777));
}

// The user divides the width between the pages and the preview; the lines'
// texts take what the pages are given beyond their need, the other fields
// keep theirs, and the division is kept for the next start.
TEST(WindowGeometry, ThePagesTakeTheWidthTheUserGivesThemAndKeepIt) {
    const testing::TempDir dir;
    const UserFiles files{QString::fromStdString(dir.file("orvello.ini")), {}};
    const auto open = [](DesktopUi& ui) {
        openInRussian(ui);
        ui.mainWindow().resize(1600, 900);
        QApplication::processEvents();
    };
    QList<int> given;
    {
        DesktopUi ui(QStringLiteral(ORVELLO_DATA_DIR), files);
        open(ui);
        const RingLinesPage& lines = ui.mainWindowForm().ringLinesPage;
        QWidget* text = ui.mainWindow().widgetFor(lines.ringUpperText1Edit);
        QWidget* font = ui.mainWindow().widgetFor(lines.ringUpperFont1Combo);
        const int textWidth = text->width();
        const int fontWidth = font->width();
        // The handle dragged 300 pixels to the right.
        QSplitter* panes = ui.mainWindow().panes();
        QWidget* handle = panes->handle(1);
        const QPoint grip = handle->rect().center();
        QTest::mousePress(handle, Qt::LeftButton, {}, grip);
        QTest::mouseMove(handle, grip + QPoint(300, 0));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, grip + QPoint(300, 0));
        QApplication::processEvents();
        given = panes->sizes();
        EXPECT_GE(text->width(), textWidth + 250);
        EXPECT_EQ(font->width(), fontWidth);
    }
    DesktopUi ui(QStringLiteral(ORVELLO_DATA_DIR), files);
    open(ui);
    EXPECT_EQ(ui.mainWindow().panes()->sizes(), given);
}

} // namespace
} // namespace orvello::qt
