#pragma once

#include "ui/widget_sync.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenu>
#include <cstdint>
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

// The main window: the banner, the five pages with one widget per control,
// the "File" menu and the status line, all repainted from the form.
class MainWindowView : public QMainWindow {
    Q_OBJECT
public:
    MainWindowView(MainWindow& form, EventBoundary& boundary);
    ~MainWindowView() override;

    // Repaints whatever changed in the form since the last call.
    void sync();
    [[nodiscard]] QWidget* widgetFor(const ui::Control& control) const {
        return controls_.widgetFor(control);
    }
    [[nodiscard]] QTabWidget* tabs() const { return tabs_; }
    [[nodiscard]] QLabel* statusLine() const { return status_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenu();
    void buildPages();
    void decorateShapeButtons();
    void decoratePadButtons();
    void pageChosen(int page);
    void showStatus();

    MainWindow& form_;
    EventBoundary& boundary_;
    ViewSync controls_;
    QTabWidget* tabs_ = nullptr;
    QLabel* status_ = nullptr;
    QElapsedTimer sinceStatusPaint_;
    std::vector<std::pair<ui::MenuItem*, QAction*>> menu_;
    std::vector<std::pair<ui::MenuItem*, QMenu*>> menus_;
    std::uint64_t shownTabsRevision_ = 0;
};

} // namespace orvello::qt
