#include "ui/main_window_view.h"

#include "app/main_window.h"
#include "platform/qt/services/qt_convert.h"
#include "ui/banner.h"
#include "ui/caption_buddies.h"
#include "ui/control_widgets.h"
#include "ui/mnemonics.h"
#include "ui/page_layouts.h"
#include "ui/seal_preview.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <set>
#include <tuple>

namespace orvello::qt {

MainWindowView::MainWindowView(MainWindow& form, EventBoundary& boundary)
    : form_(form), boundary_(boundary), controls_(boundary) {
    setCentralWidget(new QWidget(this));
    setAcceptDrops(true);
    controls_.setToolTips([this](const ui::Control& c) { return form_.toolTip(c); });
    controls_.setShownCaptions([this](ui::Control& c) {
        const auto letter = altLetters_.find(&c);
        return markedCaption(toQ(buttonCaption(c)),
                             letter != altLetters_.end() ? letter->second : QChar());
    });
    controls_.setAccessibleNames([this](ui::Control& c) { return accessibleName(c); });
    buildMenus();
    markMnemonics();
    buildPages();
    linkCaptions(form_.controls(), controls_);
    decorateShapeButtons();
    decoratePadButtons();
    form_.statusBar.onRepaint = [this] { showStatus(); };
    sync();
    // At most nine tenths of the screen, so the window's frame stays in sight.
    const QSize room = screen()->availableGeometry().size() * 0.9;
    resize(kStartSize.boundedTo(room).expandedTo(minimumSizeHint()));
}

// The form outlives the view: leave it nothing that points here.
MainWindowView::~MainWindowView() {
    form_.statusBar.onRepaint = nullptr;
}

// Progress shows while a long operation runs, so the line is painted at
// once, but at most about 60 times a second. The label always takes the
// last text, so a line cleared right after a progress paint is painted
// clear once the event loop runs, never left showing the progress.
void MainWindowView::showStatus() {
    constexpr qint64 kFrameMs = 16;
    status_->setText(toQ(form_.statusBar.text()));
    if (sinceStatusPaint_.isValid() && sinceStatusPaint_.elapsed() < kFrameMs) return;
    status_->repaint();
    sinceStatusPaint_.start();
}

void MainWindowView::buildPages() {
    tabs_ = new QTabWidget;
    // The pages at least as wide as their controls need, every tab's
    // caption whole, never shortened or behind scroll arrows.
    tabs_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    tabs_->setUsesScrollButtons(false);
    tabs_->setElideMode(Qt::ElideNone);
    // Colours from the palette, so the captions read in a dark theme too.
    tabs_->setStyleSheet(QStringLiteral(
        "QTabBar::tab { padding: 3px 5px; border: 1px solid palette(mid); border-bottom: none;"
        " background: palette(button); color: palette(button-text); margin-right: 1px; }"
        "QTabBar::tab:selected { background: palette(base); color: palette(text); }"));
    std::vector<QWidget*> pages;
    for (const auto& caption : form_.pageTabs.captions()) {
        auto* page = new QWidget;
        tabs_->addTab(page, toQ(caption));
        pages.push_back(page);
    }
    connect(tabs_, &QTabWidget::currentChanged, this, &MainWindowView::pageChosen);
    tabs_->tabBar()->installEventFilter(this);

    status_ = new QLabel;
    status_->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    CreatePage& create = form_.createPage;
    const std::set<const ui::Control*> inPreviewPane = {
        &create.zoomButton, &create.previewXScrollBar, &create.previewYScrollBar};
    auto* pane = new QWidget;
    auto* preview = new SealPreview(form_, boundary_, pane);
    controls_.adopt(create.previewImage, preview, [preview] { preview->followForm(); });
    for (ui::Control* c : form_.controls()) {
        const int page = c->place().page;
        if (&create.previewImage == c) continue;
        if (c->container() != nullptr)
            controls_.bind(*c, nullptr); // drawn inside its container
        else if (inPreviewPane.contains(c))
            controls_.bind(*c, pane, ViewSync::Placement::ByLayout);
        else if (page == ui::Place::kOnWindow)
            controls_.bind(*c, centralWidget(), ViewSync::Placement::ByLayout);
        else
            controls_.bind(*c, pages.at(static_cast<std::size_t>(page)),
                           ViewSync::Placement::ByLayout);
    }
    // The lines' texts take the room the pages are given beyond their need.
    for (ui::Control* c : form_.controls()) {
        const std::string& name = c->name();
        if (name.starts_with("ringUpperText") || name.starts_with("ringLowerText") ||
            name.starts_with("centreText"))
            controls_.widgetFor(*c)->setProperty(kTakesSpareWidth, true);
    }
    layOutPages(form_, controls_, pages);
    layOutPreviewPane(pane, preview);
    layOutWindow(pane);
}

// The preview with the zoom button over it, the scroll bars above it and to
// its right.
void MainWindowView::layOutPreviewPane(QWidget* pane, QWidget* preview) {
    CreatePage& create = form_.createPage;
    auto* grid = new QGridLayout(pane);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    auto* zoom = dynamic_cast<FlooredToolButton*>(controls_.widgetFor(create.zoomButton));
    zoom->setFloor({create.zoomButton.place().width, create.zoomButton.place().height});
    grid->addWidget(zoom, 0, 0, Qt::AlignLeft);
    grid->addWidget(controls_.widgetFor(create.previewXScrollBar), 1, 0);
    grid->addWidget(preview, 2, 0);
    grid->addWidget(controls_.widgetFor(create.previewYScrollBar), 2, 1);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(0, 1);
}

// The banner over the pages on the left, the preview taking the rest of the
// window, the status line along the bottom.
void MainWindowView::layOutWindow(QWidget* previewPane) {
    // A larger window goes to the preview: the pages ask for no more than
    // they need until the user gives them more.
    struct PagesPane : QWidget {
        [[nodiscard]] QSize sizeHint() const override { return minimumSizeHint(); }
    };
    auto* pagesPane = new PagesPane;
    auto* pagesColumn = new QVBoxLayout(pagesPane);
    pagesColumn->setContentsMargins(0, 0, 0, 0);
    pagesColumn->setSpacing(0);
    pagesColumn->addWidget(controls_.widgetFor(form_.bannerImage), 0, Qt::AlignLeft);
    pagesColumn->addWidget(tabs_, 1);
    // The user divides the width between the pages and the preview; a
    // larger window goes to the preview.
    splitter_ = new QSplitter(Qt::Horizontal);
    splitter_->setObjectName(QStringLiteral("pagesAndPreview"));
    splitter_->setChildrenCollapsible(false);
    splitter_->addWidget(pagesPane);
    splitter_->addWidget(previewPane);
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    connect(splitter_, &QSplitter::splitterMoved, this, [this] { panesMoved_ = true; });
    splitter_->installEventFilter(this);
    auto* window = new QVBoxLayout(centralWidget());
    window->setContentsMargins(0, 0, 0, 0);
    window->setSpacing(2);
    window->addWidget(splitter_, 1);
    window->addWidget(status_);
    auto* banner = qobject_cast<ImageWidget*>(controls_.widgetFor(form_.bannerImage));
    banner->setFixedSize(form_.bannerImage.place().width, form_.bannerImage.place().height);
    banner->setFinerDrawing(
        [this](QPainter& p) { paintBanner(p, bannerSubtitle(form_.englishUi == 1)); });
}

// The shape buttons carry a small drawing of their figure.
namespace {

// An icon `side` points square drawn for screens at one, two and three
// device pixels a point, so it is sharp at any of those scales.
QIcon drawnIcon(int side, const std::function<void(QPainter&)>& draw) {
    QIcon icon;
    for (const int scale : {1, 2, 3}) {
        QPixmap pixels(side * scale, side * scale);
        pixels.setDevicePixelRatio(scale);
        pixels.fill(Qt::transparent);
        QPainter p(&pixels);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p);
        p.end();
        icon.addPixmap(pixels);
    }
    return icon;
}

} // namespace

void MainWindowView::decorateShapeButtons() {
    struct Figure {
        ui::Button* button;
        void (*draw)(QPainter&);
    };
    const Figure figures[] = {
        {&form_.shapePage.circleToolButton, [](QPainter& p) { p.drawEllipse(3, 3, 12, 12); }},
        {&form_.shapePage.ellipseToolButton, [](QPainter& p) { p.drawEllipse(1, 5, 16, 9); }},
        {&form_.shapePage.rectangleToolButton, [](QPainter& p) { p.drawRect(2, 4, 14, 10); }},
        {&form_.shapePage.polygonToolButton,
         [](QPainter& p) {
             const QPoint tri[] = {{9, 2}, {16, 15}, {2, 15}};
             p.drawPolygon(tri, 3);
         }},
        {&form_.shapePage.polylineToolButton,
         [](QPainter& p) {
             const QPoint line[] = {{2, 15}, {6, 4}, {11, 12}, {16, 3}};
             p.drawPolyline(line, 4);
         }},
    };
    for (const Figure& f : figures) {
        auto* button = qobject_cast<QToolButton*>(controls_.widgetFor(*f.button));
        // In the button's own text colour, so a dark theme shows them too.
        const QColor ink = button->palette().color(QPalette::ButtonText);
        button->setIcon(drawnIcon(18, [&f, ink](QPainter& p) {
            p.setPen(QPen(ink, 1.5));
            f.draw(p);
        }));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
}

// The direction pad: eight arrows and a centre dot, all drawn alike rather
// than taken from whatever fonts carry the arrow characters.
void MainWindowView::decoratePadButtons() {
    struct PadArrow {
        ui::Button* button;
        int dx, dy; // 0, 0: the centre
    };
    const PadArrow pad[] = {
        {&form_.createPage.chordBiasUpLeftButton, -1, -1},
        {&form_.createPage.chordBiasUpButton, 0, -1},
        {&form_.createPage.chordBiasUpRightButton, 1, -1},
        {&form_.createPage.chordBiasLeftButton, -1, 0},
        {&form_.createPage.chordBiasNoneButton, 0, 0},
        {&form_.createPage.chordBiasRightButton, 1, 0},
        {&form_.createPage.chordBiasDownLeftButton, -1, 1},
        {&form_.createPage.chordBiasDownButton, 0, 1},
        {&form_.createPage.chordBiasDownRightButton, 1, 1},
    };
    constexpr int kSize = 12;
    for (const PadArrow& a : pad) {
        auto* button = qobject_cast<QToolButton*>(controls_.widgetFor(*a.button));
        const QColor ink = button->palette().color(QPalette::ButtonText);
        button->setIcon(drawnIcon(kSize, [&a, ink](QPainter& p) {
            p.translate(kSize / 2.0, kSize / 2.0);
            p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(ink);
            if (a.dx == 0 && a.dy == 0) {
                p.drawEllipse(QPointF(0, 0), 2.2, 2.2);
                return;
            }
            p.rotate(std::atan2(a.dy, a.dx) * 180 / std::numbers::pi);
            p.drawLine(QPointF(-4.5, 0), QPointF(3.5, 0));
            const QPointF head[] = {{4.8, 0}, {1.2, -3}, {1.2, 3}};
            p.drawPolygon(head, 3);
        }));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
}

// A click on a tab asks the form first and the tabs follow its answer, so
// the tab bar never switches half way while a refusal is being reported.
bool MainWindowView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == splitter_ && event->type() == QEvent::Resize)
        fitPages(static_cast<QResizeEvent*>(event)->size().width());
    if (watched != tabs_->tabBar() || event->type() != QEvent::MouseButtonPress)
        return QMainWindow::eventFilter(watched, event);
    const auto* press = static_cast<QMouseEvent*>(event);
    if (press->button() != Qt::LeftButton) return true;
    const int page = tabs_->tabBar()->tabAt(press->position().toPoint());
    if (page >= 0 && page != form_.pageTabs.pageIndex())
        boundary_.run([this, page] { form_.pageTabs.selectPage(page); });
    return true;
}

// Pages chosen otherwise (the keyboard): when the form refuses the change,
// the repaint after the event (made before any message shows) puts the old
// page back.
void MainWindowView::pageChosen(int page) {
    if (page == form_.pageTabs.pageIndex()) return;
    boundary_.run([this, page] { form_.pageTabs.selectPage(page); });
}

QString MainWindowView::accessibleName(ui::Control& c) const {
    const ChangeName named = form_.controlName(c);
    QString name = toQ(form_.englishUi == 1 ? named.english : named.russian);
    // A button that shows a sign or a picture is called what its hint's
    // first line says; the whole hint stays its description.
    if (name.isEmpty() && ui::controlAs<ui::Button>(c) != nullptr &&
        !toQ(buttonCaption(c)).contains(QRegularExpression(QStringLiteral("\\w"))))
        name = toQ(form_.toolTip(c)).section(QLatin1Char('\n'), 0, 0);
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    return name;
}

// Until the user divides the width, the pages keep the width their words
// need in the window's language and font, and the preview takes the rest.
void MainWindowView::fitPages(int width) {
    if (panesMoved_) return;
    const int pages = splitter_->widget(0)->sizeHint().width();
    const int preview = width - pages - splitter_->handleWidth();
    if (preview > 0) splitter_->setSizes({pages, preview});
}

// A menu's items and submenus each answer a letter of their own caption
// while the menu is open.
void MainWindowView::markMenuItems(QMenu* menu) {
    MnemonicPicker picker;
    for (QAction* action : menu->actions()) {
        const ui::MenuItem* item = nullptr;
        for (const auto& [model, shown] : menu_)
            if (shown == action) item = model;
        for (const auto& [model, sub] : menus_)
            if (sub->menuAction() == action) item = model;
        if (item == nullptr) continue; // a separator
        const QString caption = toQ(item->caption());
        const QString shown = markedCaption(caption, picker.pick(caption));
        if (action->text() != shown) action->setText(shown);
    }
}

void MainWindowView::markMnemonics() {
    markedLanguage_ = form_.englishUi;
    QString menuLetters;
    for (const auto& [item, menu] : menus_)
        if (menuBar()->actions().contains(menu->menuAction()))
            menuLetters += toQ(item->caption()).left(1);
    MnemonicPicker tabs(menuLetters);
    tabLetters_.clear();
    for (const std::string& caption : form_.pageTabs.captions())
        tabLetters_.push_back(tabs.pick(toQ(caption)));
    QString shared = menuLetters;
    for (const QChar letter : tabLetters_)
        if (!letter.isNull()) shared += letter;
    // Each page's buttons and check boxes in the order they are read.
    std::vector<ui::Control*> marked;
    for (ui::Control* c : form_.controls())
        if (!buttonCaption(*c).empty()) marked.push_back(c);
    std::ranges::stable_sort(marked, {}, [](ui::Control* c) {
        const ui::Place& p = c->place();
        return std::tuple(p.page, p.top, p.left);
    });
    std::map<int, MnemonicPicker> pages;
    altLetters_.clear();
    for (ui::Control* c : marked)
        altLetters_[c] =
            pages.try_emplace(c->place().page, shared).first->second.pick(toQ(buttonCaption(*c)));
    shownTabsRevision_ = ~form_.pageTabs.revision(); // the tabs' captions shown again
    controls_.refreshCaptions();
}

void MainWindowView::sync() {
    if (form_.englishUi != markedLanguage_) {
        markMnemonics();
        fitPages(splitter_->width());
    }
    controls_.syncAll();
    for (auto& [item, action] : menu_) {
        action->setVisible(item->visible());
        action->setEnabled(item->enabled());
    }
    for (auto& [item, menu] : menus_) {
        const bool onBar = menuBar()->actions().contains(menu->menuAction());
        if (onBar) menu->setTitle(withMnemonic(item->caption()));
        menu->setEnabled(item->enabled());
        markMenuItems(menu);
    }
    const QString title = toQ(form_.windowTitle());
    if (windowTitle() != title) setWindowTitle(title);
    // Setting a tab's text relays out the tab bar: only when the tabs changed.
    if (form_.pageTabs.revision() != shownTabsRevision_) {
        shownTabsRevision_ = form_.pageTabs.revision();
        const auto& captions = form_.pageTabs.captions();
        for (int i = 0; i < static_cast<int>(captions.size()); ++i) {
            tabs_->setTabText(i, markedCaption(toQ(captions[static_cast<std::size_t>(i)]),
                                               tabLetters_[static_cast<std::size_t>(i)]));
            // New words on a page not in sight: its size counts now, not
            // when it is first chosen.
            tabs_->widget(i)->layout()->activate();
        }
    }
    if (tabs_->currentIndex() != form_.pageTabs.pageIndex()) {
        const QSignalBlocker block(tabs_);
        tabs_->setCurrentIndex(form_.pageTabs.pageIndex());
    }
    if (status_->text() != toQ(form_.statusBar.text()))
        status_->setText(toQ(form_.statusBar.text()));
}

// The window stays open when the user cancels, or when saving first failed.
void MainWindowView::closeEvent(QCloseEvent* e) {
    bool closing = false;
    boundary_.run([this, &closing] { closing = form_.onWindowClosed(); });
    if (closing)
        e->accept();
    else
        e->ignore();
}

} // namespace orvello::qt
