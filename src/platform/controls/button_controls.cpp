/*
 * Changes the state of buttons, menu items and file dialogs, reporting it through touched().
 * Grouped buttons find each other through the registry they share, so a click acts across the
 * whole window.
 */
#include "platform/controls/button_controls.h"

#include <utility>

namespace orvello::ui {

Button::Button(ControlRegistry* owner, std::string name, Place place, std::string caption,
               int groupIndex)
    : Control(owner, std::move(name), place), caption_(std::move(caption)), group_(groupIndex) {}

void Button::setCaption(std::string caption) {
    if (caption_ == caption) return;
    caption_ = std::move(caption);
    touched();
}

void Button::setDown(bool down) {
    if (down_ == down) return;
    down_ = down;
    touched();
}

// Peers change before the handler runs, so onClick already sees the new group state. With A down
// in group 2, clicking B raises A and lowers B; C, already up, is not touched. In group 0 or
// without an owner, down_ stays as it was.
void Button::click() {
    if (group_ != 0 && owner() != nullptr) {
        for (Control* c : owner()->controls()) {
            auto* peer = controlAs<Button>(*c);
            if (peer != nullptr && peer->group_ == group_) peer->setDown(peer == this);
        }
    }
    if (onClick) onClick();
}

MenuItem::MenuItem(ControlRegistry* owner, std::string name, std::string caption)
    : Control(owner, std::move(name), Place{}), caption_(std::move(caption)) {}

void MenuItem::setCaption(std::string caption) {
    caption_ = std::move(caption);
    touched();
}

void MenuItem::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    touched();
}

FileDialog::FileDialog(ControlRegistry* owner, std::string name, std::string filter)
    : Control(owner, std::move(name), Place{}), filter_(std::move(filter)) {}

void FileDialog::setFilter(std::string filter) {
    filter_ = std::move(filter);
    touched();
}

} // namespace orvello::ui
