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

// "&File": Alt and the first letter open the menu. An ampersand of the
// caption itself is shown as one.
QString withMnemonic(const std::string& caption) {
    // "R&D" becomes "&R&&D": Alt+R opens it and the bar shows R&D.
    return QLatin1Char('&') + toQ(caption).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// Menus of the menu bar open with Alt and their first letter.
QMenu* MainWindowView::addMenu(ui::MenuItem& menu, QMenu* into) {
    // A submenu starts with its plain caption, as markMenuItems later picks a letter that suits
    // its neighbours in the open menu.
    QMenu* shown = into != nullptr ? into->addMenu(toQ(menu.caption()))
                                   : menuBar()->addMenu(withMnemonic(menu.caption()));
    // sync goes through these pairs to refresh titles and enabled states, so a menu made without
    // addMenu would not follow the form.
    menus_.emplace_back(&menu, shown);
    return shown;
}

// A null item is a separator.
void MainWindowView::addItems(QMenu* menu, std::initializer_list<MenuEntry> items) {
    for (const MenuEntry& entry : items) {
        ui::MenuItem* item = entry.item;
        if (item == nullptr) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(toQ(item->caption()));
        // The platform's own keys win, and `keys` is read only where it has none: UnknownKey has
        // no binding, so Ctrl+E is taken from the text. "Ctrl+Shift+Z|Ctrl+Y" gives two shortcuts
        // for one action.
        QList<QKeySequence> shortcuts = QKeySequence::keyBindings(entry.standard);
        if (shortcuts.isEmpty())
            for (const QString& key :
                 QString::fromLatin1(entry.keys).split('|', Qt::SkipEmptyParts))
                shortcuts << QKeySequence(key);
        action->setShortcuts(shortcuts);
        // The item is held by pointer for as long as the action lives, so the form's items must
        // outlive this window.
        connect(action, &QAction::triggered, this,
                [this, item] { boundary_.run([item] { item->click(); }); });
        // Separators are left out, and markMenuItems knows them by their absence here.
        menu_.emplace_back(item, action);
    }
}

void MainWindowView::buildMenus() {
    MainWindow& f = form_;
    using Keys = QKeySequence;
    QMenu* file = addMenu(f.fileMenu, nullptr);
    addItems(file, {{&f.newDesignAction, Keys::New},
                    {&f.exportSealAction, Keys::UnknownKey, "Ctrl+E"},
                    {&f.exportDieAction, Keys::UnknownKey, "Ctrl+Shift+E"},
                    {&f.exportSheetAction},
                    {&f.saveOpenDesignAction, Keys::Save},
                    {&f.saveDesignAction, Keys::SaveAs, "Ctrl+Shift+S"},
                    {&f.loadDesignAction, Keys::Open}});
    // Made between the two addItems calls on `file`, because menus keep the order of adding: this
    // places it after Open and before Print.
    QMenu* recent = addMenu(f.recentDesignsMenu, file);
    // Read once, so the form must have all its recent items before the view is built. Later
    // changes show through each item's caption and visibility in sync.
    for (const auto& item : f.recentDesignActions)
        addItems(recent, {{item.get()}});
    addItems(file, {{&f.printSealAction, Keys::Print},
                    {&f.calibratePrinterAction},
                    {nullptr},
                    {&f.exitAction, Keys::Quit, "Ctrl+Q"}});
    // Qt tells the main Return key from the keypad's Enter, hence two shortcuts for creating the
    // seal.
    addItems(addMenu(f.editMenu, nullptr),
             {{&f.undoAction, Keys::Undo},
              {&f.redoAction, Keys::Redo, "Ctrl+Shift+Z|Ctrl+Y"},
              {nullptr},
              {&f.createSealAction, Keys::UnknownKey, "Ctrl+Return|Ctrl+Enter"}});
    addItems(addMenu(f.helpMenu, nullptr),
             {{&f.helpAction, Keys::HelpContents, "F1"}, {&f.aboutAction}});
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
    // A drag left unaccepted here brings no dropEvent, so web links and plain text are refused
    // from the start.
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
        // A preview on a tab not chosen still has a rectangle that could hold the point, so only a
        // visible one counts. With neither hit, `onto` stays null.
        if (w->isVisible() && w->rect().contains(w->mapFrom(this, e->position().toPoint())))
            onto = target;
    }
    boundary_.run([this, path, onto] { form_.dropFile(fromQ(path), onto); });
}

} // namespace orvello::qt
