#pragma once

#include "ui/widget_sync.h"

#include <QElapsedTimer>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QSplitter>
#include <cstdint>
#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

class QAction;
class QLabel;
class QTabWidget;

namespace orvello {
class MainWindow;
namespace ui {
class MenuItem;
}
} // namespace orvello

namespace orvello::qt {

// The main window: the banner over the five pages with one widget per
// control, the seal preview beside them, the menus and the status line, all
// repainted from the form. The window can be made as large as the screen.
// A menu's title with Alt and its first letter as the way to open it.
QString withMnemonic(const std::string& caption);

class MainWindowView : public QMainWindow {
    Q_OBJECT
public:
    // Large enough for the pages and a seal of 768 pixels shown whole.
    static constexpr QSize kStartSize{1180, 760};

    MainWindowView(MainWindow& form, EventBoundary& boundary);
    ~MainWindowView() override;

    // Repaints whatever changed in the form since the last call.
    void sync();
    [[nodiscard]] QWidget* widgetFor(const ui::Control& control) const {
        return controls_.widgetFor(control);
    }
    [[nodiscard]] QTabWidget* tabs() const { return tabs_; }
    [[nodiscard]] QLabel* statusLine() const { return status_; }
    // How the width is divided between the pages and the preview, as the
    // settings keep it.
    [[nodiscard]] QSplitter* panes() const { return splitter_; }
    // The user divided the width, this session or one before: it is theirs
    // to keep.
    [[nodiscard]] bool panesMoved() const { return panesMoved_; }
    // The division a session before kept, if any.
    void restorePanes(const QByteArray& kept) { panesMoved_ = splitter_->restoreState(kept); }

protected:
    void closeEvent(QCloseEvent* e) override;
    // A design dropped on the window, or a picture on the emblem or the
    // frame preview (main_window_menus.cpp).
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The menus with their shortcuts (main_window_menus.cpp).
    void buildMenus();
    // A menu item and its shortcuts: the platform's standard keys where the
    // platform has them, else `keys` ("Ctrl+E", several spaced by "|").
    struct MenuEntry {
        ui::MenuItem* item;
        QKeySequence::StandardKey standard = QKeySequence::UnknownKey;
        const char* keys = "";
    };
    QMenu* addMenu(ui::MenuItem& menu, QMenu* into);
    void addItems(QMenu* menu, std::initializer_list<MenuEntry> items);

    void buildPages();
    void layOutPreviewPane(QWidget* pane, QWidget* preview);
    void layOutWindow(QWidget* previewPane);
    void decorateShapeButtons();
    void decoratePadButtons();
    void pageChosen(int page);
    void showStatus();
    // Gives the page tabs, buttons and check boxes their Alt letters in the
    // window's language.
    void markMnemonics();
    void markMenuItems(QMenu* menu);
    // The pages as wide as they need in a splitter `width` wide, unless the
    // user divided it.
    void fitPages(int width);
    // What a screen reader calls the control, in the window's language.
    [[nodiscard]] QString accessibleName(ui::Control& c) const;

    MainWindow& form_;
    EventBoundary& boundary_;
    ViewSync controls_;
    QTabWidget* tabs_ = nullptr;
    QSplitter* splitter_ = nullptr;
    bool panesMoved_ = false;
    QLabel* status_ = nullptr;
    QElapsedTimer sinceStatusPaint_;
    std::vector<std::pair<ui::MenuItem*, QAction*>> menu_;
    std::vector<std::pair<ui::MenuItem*, QMenu*>> menus_;
    std::uint64_t shownTabsRevision_ = 0;
    std::unordered_map<const ui::Control*, QChar> altLetters_;
    std::vector<QChar> tabLetters_;
    int markedLanguage_ = -1;
};

} // namespace orvello::qt
