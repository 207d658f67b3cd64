#include "ui/page_layouts.h"

#include "app/main_window.h"
#include "ui/control_widgets.h"
#include "ui/place_grid.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <utility>

namespace orvello::qt {

namespace {

// A part of a page: the controls whose top-left corner lies in `area` (in
// the page's first pixels), put in the page's grid at `at`.
struct PageSection {
    Page page;
    QRect area;
    GridCell at;
};

// Pages in sections, so that a caption growing in one part (a longer
// English word, a larger font) does not push the columns of another apart.
constexpr std::array kSections = {
    PageSection{Page::RingLines, {0, 0, 504, 200}, {0, 0}},
    PageSection{Page::RingParams, {0, 0, 504, 100}, {0, 0}},
    PageSection{Page::RingParams, {0, 100, 504, 100}, {1, 0}},
    PageSection{Page::Centre, {0, 0, 385, 118}, {0, 0}},
    PageSection{Page::Centre, {385, 0, 119, 118}, {0, 1}},
    PageSection{Page::Centre, {0, 118, 247, 82}, {1, 0}},
    PageSection{Page::Centre, {247, 118, 257, 82}, {1, 1}},
    PageSection{Page::Shape, {0, 0, 170, 200}, {0, 0}},
    PageSection{Page::Shape, {170, 0, 160, 200}, {0, 1}},
    PageSection{Page::Shape, {330, 0, 174, 200}, {0, 2}},
    PageSection{Page::Create, {0, 0, 176, 26}, {0, 0, 1, 3}},
    PageSection{Page::Create, {176, 0, 78, 200}, {1, 0}},
    PageSection{Page::Create, {254, 0, 154, 200}, {1, 1}},
    PageSection{Page::Create, {408, 0, 96, 200}, {1, 2}},
};

constexpr int kColumnGap = 4;
constexpr int kRowGap = 2;
constexpr int kSectionGap = 14;
constexpr int kPageMargin = 6;
// Edges this close start the same row or column.
constexpr int kEdgeTolerance = 4;

int grown(int pixels, double growth) {
    return static_cast<int>(std::lround(pixels * growth));
}

// How big a widget wants to be in a grid. Captions size themselves by their
// text; fields and small buttons keep their first width, grown with the
// font; pictures keep their pixels, which the program draws one for one.
void sizeForGrid(QWidget* w, const ui::Place& p, double growth) {
    const QSize first(grown(p.width, growth), grown(p.height, growth));
    if (qobject_cast<ImageWidget*>(w) != nullptr || qobject_cast<PanelWidget*>(w) != nullptr ||
        qobject_cast<ShapeWidget*>(w) != nullptr) {
        w->setFixedSize(p.width, p.height);
    } else if (qobject_cast<ArrowPair*>(w) != nullptr) {
        w->setFixedWidth(first.width());
        w->setMinimumHeight(first.height());
        w->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    } else if (auto* slider = qobject_cast<QSlider*>(w)) {
        if (slider->orientation() == Qt::Vertical)
            w->setFixedHeight(first.height());
        else
            w->setFixedWidth(first.width());
    } else if (qobject_cast<QAbstractScrollArea*>(w) != nullptr) {
        w->setFixedSize(first.expandedTo(w->minimumSizeHint()));
    } else if (auto* button = dynamic_cast<FlooredToolButton*>(w)) {
        button->setFloor(first);
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // The list of fonts is long; the box is as wide as it always was.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setFixedWidth(std::max(first.width(), combo->minimumSizeHint().width()));
    } else if (w->property(kTakesSpareWidth).toBool()) {
        // A line's text: as wide as it was at the least, wider when the
        // pages are given more room.
        w->setMinimumWidth(std::max(first.width(), w->minimumSizeHint().width()));
        w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else if (qobject_cast<QLineEdit*>(w) != nullptr ||
               qobject_cast<QAbstractSpinBox*>(w) != nullptr) {
        // A spin box needs the room of its widest number.
        w->setFixedWidth(std::max(first.width(), w->minimumSizeHint().width()));
    }
}

struct Placed {
    QWidget* widget;
    ui::Place place;
};

// `members` laid out in a grid; their widgets are added to `readingOrder`
// row by row, left to right. Spare width goes to the columns of the
// widgets that take it, else it stays empty to the right; `takesSpare`
// says whether any did.
QGridLayout* sectionGrid(const std::vector<Placed>& members, double growth,
                         std::vector<QWidget*>& readingOrder, bool& takesSpare) {
    std::vector<ui::Place> places;
    for (const Placed& m : members)
        places.push_back(m.place);
    const std::vector<GridCell> cells = gridOfPlaces(places, kEdgeTolerance);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(kColumnGap);
    grid->setVerticalSpacing(kRowGap);
    int rows = 0;
    int columns = 0;
    takesSpare = false;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const GridCell& c = cells[i];
        sizeForGrid(members[i].widget, members[i].place, growth);
        grid->addWidget(members[i].widget, c.row, c.column, c.rowSpan, c.columnSpan);
        if (members[i].widget->property(kTakesSpareWidth).toBool()) {
            grid->setColumnStretch(c.column, 1);
            takesSpare = true;
        }
        rows = std::max(rows, c.row + c.rowSpan);
        columns = std::max(columns, c.column + c.columnSpan);
    }
    std::vector<std::size_t> order(members.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&cells](std::size_t a, std::size_t b) {
        return std::pair(cells[a].row, cells[a].column) < std::pair(cells[b].row, cells[b].column);
    });
    for (const std::size_t i : order)
        readingOrder.push_back(members[i].widget);
    // A section given more room than it needs keeps its controls together.
    grid->setRowStretch(rows, 1);
    grid->setColumnStretch(columns, takesSpare ? 0 : 1);
    return grid;
}

// Tab goes along a row (a line's text, its font, its size, bold, italic)
// and then to the next row, as the page is read.
void chainTabs(const std::vector<QWidget*>& readingOrder) {
    QWidget* previous = nullptr;
    for (QWidget* w : readingOrder) {
        if ((w->focusPolicy() & Qt::TabFocus) == 0) continue;
        if (previous != nullptr) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

} // namespace

double fontGrowth(const QFont& font) {
    QFont first(QStringLiteral("Liberation Sans"));
    first.setPixelSize(11);
    return QFontMetricsF(font).height() / QFontMetricsF(first).height();
}

void layOutPages(const MainWindow& form, const ViewSync& widgets,
                 const std::vector<QWidget*>& pages) {
    for (std::size_t page = 0; page < pages.size(); ++page) {
        QWidget* pageWidget = pages[page];
        const double growth = fontGrowth(pageWidget->font());
        auto* grid = new QGridLayout(pageWidget);
        grid->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
        grid->setSpacing(kSectionGap);
        int rows = 0;
        int columns = 0;
        bool anyTakesSpare = false;
        std::vector<QWidget*> readingOrder;
        for (const PageSection& section : kSections) {
            if (+section.page != static_cast<int>(page)) continue;
            std::vector<Placed> members;
            for (const ui::Control* c : form.controls()) {
                QWidget* w = widgets.widgetFor(*c);
                const ui::Place& p = c->place();
                if (w == nullptr || w->parentWidget() != pageWidget || p.page != +section.page ||
                    !section.area.contains(p.left, p.top))
                    continue;
                members.push_back({w, p});
            }
            bool takesSpare = false;
            grid->addLayout(sectionGrid(members, growth, readingOrder, takesSpare), section.at.row,
                            section.at.column, section.at.rowSpan, section.at.columnSpan);
            if (takesSpare) grid->setColumnStretch(section.at.column, 1);
            anyTakesSpare = anyTakesSpare || takesSpare;
            rows = std::max(rows, section.at.row + section.at.rowSpan);
            columns = std::max(columns, section.at.column + section.at.columnSpan);
        }
        chainTabs(readingOrder);
        // What the page does not need stays empty below and to the right.
        grid->setRowStretch(rows, 1);
        grid->setColumnStretch(columns, anyTakesSpare ? 0 : 1);
    }
}

} // namespace orvello::qt
