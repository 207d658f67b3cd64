/*
 * Changes the state of the panels, shapes, status bar and tab pages a window is built from. Most
 * setters store and call touched() unconditionally; the status bar and the notebook first compare,
 * since their changes also run a callback.
 */
#include "platform/controls/surface_controls.h"

#include <utility>

namespace orvello::ui {

Image::Image(ControlRegistry* owner, std::string name, Place place, int width, int height)
    : Control(owner, std::move(name), place), picture_(width, height) {}

Panel::Panel(ControlRegistry* owner, std::string name, Place place, std::string caption)
    : Control(owner, std::move(name), place), caption_(std::move(caption)) {}

void Panel::setCaption(std::string caption) {
    caption_ = std::move(caption);
    touched();
}

void Panel::setNote(std::string note, bool onTop) {
    note_ = std::move(note);
    noteOnTop_ = onTop;
    touched();
}

Shape::Shape(ControlRegistry* owner, std::string name, Place place, bool rounded)
    : Control(owner, std::move(name), place), rounded_(rounded) {}

void Shape::setBrushColour(Colour c) {
    brush_ = c;
    touched();
}

void Shape::setPenColour(Colour c) {
    pen_ = c;
    touched();
}

void StatusBar::setText(const std::string& text) {
    if (text_ == text) return;
    text_ = text;
    touched();
    if (onRepaint) onRepaint();
}

TabbedNotebook::TabbedNotebook(ControlRegistry* owner, std::string name, Place place,
                               std::vector<std::string> captions)
    : Control(owner, std::move(name), place), captions_(std::move(captions)) {}

void TabbedNotebook::setCaption(int page, std::string caption) {
    // A page outside the captions, negative ones included, throws std::out_of_range before
    // anything changes.
    captions_.at(static_cast<std::size_t>(page)) = std::move(caption);
    touched();
}

void TabbedNotebook::selectPage(int page) {
    if (page == page_) return;
    // While the handler runs, pageIndex() still gives the old page. Going from 0 to 2, it receives
    // 2 and reads 0; if it throws, page_ stays 0 and the revision does not grow.
    if (onChange) onChange(page);
    page_ = page;
    touched();
}

} // namespace orvello::ui
