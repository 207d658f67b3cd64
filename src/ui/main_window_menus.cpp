// The main window's menus with their shortcuts, and files dropped on it.
#include "app/main_window.h"
#include "platform/qt/services/qt_convert.h"
#include "ui/main_window_view.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QUrl>

namespace orvello::qt {

QMenu* MainWindowView::addMenu(ui::MenuItem& menu, QMenu* into) {
    QMenu* shown = into != nullptr ? into->addMenu(toQ(menu.caption()))
                                   : menuBar()->addMenu(toQ(menu.caption()));
    menus_.emplace_back(&menu, shown);
    return shown;
}

// `keys` are the item's shortcuts, spaced by "|"; a null item is a separator.
void MainWindowView::addItems(QMenu* menu, std::initializer_list<MenuEntry> items) {
    for (const auto& [item, keys] : items) {
        if (item == nullptr) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(toQ(item->caption()));
        QList<QKeySequence> shortcuts;
        for (const QString& key : QString::fromLatin1(keys).split('|', Qt::SkipEmptyParts))
            shortcuts << QKeySequence(key);
        action->setShortcuts(shortcuts);
        connect(action, &QAction::triggered, this,
                [this, item = item] { boundary_.run([item] { item->click(); }); });
        menu_.emplace_back(item, action);
    }
}

void MainWindowView::buildMenus() {
    MainWindow& f = form_;
    QMenu* file = addMenu(f.fileMenu, nullptr);
    addItems(file, {{&f.newDesignAction, "Ctrl+N"},
                    {&f.exportSealAction, "Ctrl+E"},
                    {&f.exportDieAction, "Ctrl+Shift+E"},
                    {&f.saveOpenDesignAction, "Ctrl+S"},
                    {&f.saveDesignAction, "Ctrl+Shift+S"},
                    {&f.loadDesignAction, "Ctrl+O"}});
    QMenu* recent = addMenu(f.recentDesignsMenu, file);
    for (const auto& item : f.recentDesignActions)
        addItems(recent, {{item.get(), ""}});
    addItems(file, {{&f.printSealAction, "Ctrl+P"},
                    {&f.calibratePrinterAction, ""},
                    {nullptr, ""},
                    {&f.exitAction, "Ctrl+Q"}});
    addItems(addMenu(f.editMenu, nullptr), {{&f.undoAction, "Ctrl+Z"},
                                            {&f.redoAction, "Ctrl+Shift+Z|Ctrl+Y"},
                                            {nullptr, ""},
                                            {&f.createSealAction, "Ctrl+Return|Ctrl+Enter"}});
    addItems(addMenu(f.helpMenu, nullptr), {{&f.helpAction, "F1"}, {&f.aboutAction, ""}});
}

namespace {

// The first local file among those dragged, if any.
QString droppedFile(const QMimeData* data) {
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) return url.toLocalFile();
    return {};
}

} // namespace

void MainWindowView::dragEnterEvent(QDragEnterEvent* e) {
    if (!droppedFile(e->mimeData()).isEmpty()) e->acceptProposedAction();
}

void MainWindowView::dropEvent(QDropEvent* e) {
    const QString path = droppedFile(e->mimeData());
    if (path.isEmpty()) return;
    e->acceptProposedAction();
    // The picture previews take pictures; anywhere else takes a design.
    const ui::Control* onto = nullptr;
    for (const ui::Control* target :
         {static_cast<const ui::Control*>(&form_.centrePage.emblemThumbnailImage),
          static_cast<const ui::Control*>(&form_.shapePage.framePreviewImage)}) {
        const QWidget* w = widgetFor(*target);
        if (w->isVisible() && w->rect().contains(w->mapFrom(this, e->position().toPoint())))
            onto = target;
    }
    boundary_.run([this, path, onto] { form_.dropFile(fromQ(path), onto); });
}

} // namespace orvello::qt
