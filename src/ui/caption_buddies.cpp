#include "ui/caption_buddies.h"

#include "platform/controls/text_controls.h"

#include <QLabel>
#include <cstdlib>
#include <limits>

namespace orvello::qt {

namespace {

// Captions stand a few pixels lower than the fields of their row.
constexpr int kSameRow = 6;
// A caption over a column may start a little right of its fields.
constexpr int kColumnSlack = 20;

bool isCaption(ui::Control& c) {
    return ui::controlAs<ui::Label>(c) != nullptr;
}

// The control the caption at `at` names, or none.
ui::Control* namedBy(const ui::Place& at, const std::vector<ui::Control*>& controls,
                     const ViewSync& view) {
    ui::Control* right = nullptr;
    ui::Control* below = nullptr;
    ui::Control* anyBelow = nullptr; // for a caption over row numbers
    int rightGap = std::numeric_limits<int>::max();
    int belowGap = std::numeric_limits<int>::max();
    int anyBelowGap = std::numeric_limits<int>::max();
    for (ui::Control* c : controls) {
        const ui::Place& p = c->place();
        if (p.page != at.page || isCaption(*c) || view.widgetFor(*c) == nullptr) continue;
        const int across = p.left - (at.left + at.width);
        if (std::abs(p.top - at.top) <= kSameRow && p.left > at.left && across < rightGap) {
            rightGap = across;
            right = c;
        }
        if (p.top <= at.top + kSameRow / 2) continue;
        const int gap = p.top - at.top + std::abs(p.left - at.left);
        const bool underIt = p.left < at.left + at.width && p.left + p.width > at.left &&
                             p.left >= at.left - kColumnSlack;
        if (underIt && gap < belowGap) {
            belowGap = gap;
            below = c;
        }
        if (gap < anyBelowGap) {
            anyBelowGap = gap;
            anyBelow = c;
        }
    }
    // A caption over a column names the field under it, not the next
    // column's control further along its row.
    if (right != nullptr && (below == nullptr || rightGap <= belowGap)) return right;
    return below != nullptr ? below : anyBelow;
}

} // namespace

void linkCaptions(const std::vector<ui::Control*>& controls, const ViewSync& view) {
    for (ui::Control* c : controls) {
        auto* caption = qobject_cast<QLabel*>(view.widgetFor(*c));
        if (caption == nullptr || !isCaption(*c)) continue;
        if (ui::Control* field = namedBy(c->place(), controls, view))
            caption->setBuddy(view.widgetFor(*field));
    }
}

} // namespace orvello::qt
