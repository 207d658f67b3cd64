/*
 * Puts the main window's texts into English from tables. After copying a picture, translate() sets
 * the tab captions by index, then finds each row's control by name and lets apply() choose the
 * property to change.
 */
#include "app/english_table.h"
#include "app/tform1.h"
#include "platform/raster.h"

#include <cassert>

namespace orvello {

namespace {

// Tries each captioned type in turn. A control of another type stops a debug build and is left
// unchanged where assertions are off.
void setCaption(ui::Control& c, const char* text) {
    if (auto* label = dynamic_cast<ui::Label*>(&c))
        label->setCaption(text);
    else if (auto* box = dynamic_cast<ui::CheckBox*>(&c))
        box->setCaption(text);
    else if (auto* button = dynamic_cast<ui::Button*>(&c))
        button->setCaption(text);
    else if (auto* panel = dynamic_cast<ui::Panel*>(&c))
        panel->setCaption(text);
    else if (auto* item = dynamic_cast<ui::MenuItem*>(&c))
        item->setCaption(text);
    else
        assert(false && "control without a caption in the English table");
}

void apply(ui::Control& c, const EnglishText& row) {
    switch (row.property) {
    case Property::Caption:
        setCaption(c, row.text);
        break;
    case Property::Hint:
        c.setHint(row.text);
        break;
    case Property::Filter:
        // The cast is to a reference, so a Filter row for a control that is no FileDialog throws
        // std::bad_cast.
        dynamic_cast<ui::FileDialog&>(c).setFilter(row.text);
        break;
    }
}

} // namespace

void TForm1::translate() {
    copyRect(Image1.picture(), 0, 0, Image12, {0, 0, Image12.width(), Image12.height()},
             CopyMode::Copy);
    const auto pages = englishPageCaptions();
    for (std::size_t i = 0; i < pages.size(); ++i)
        TabbedNotebook1.setCaption(static_cast<int>(i), pages[i]);
    for (const EnglishText& row : englishTable()) {
        ui::Control* c = find(row.control);
        // With assertions off, a row whose control is not found is skipped and the rows after it
        // still apply.
        assert(c != nullptr);
        if (c != nullptr) apply(*c, row);
    }
}

} // namespace orvello
