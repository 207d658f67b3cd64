/*
 * Registers controls with their window and passes on their changes: each setter here ends in
 * touched() once it has stored its value.
 */
#include "platform/controls/control.h"

#include "platform/controls/text_controls.h"

#include <utility>

namespace orvello::ui {

Control::Control(ControlRegistry* owner, std::string name, Place place)
    : owner_(owner), name_(std::move(name)), place_(place) {
    // The registry keeps this bare pointer and offers no removal, so the control must outlive
    // every walk over the list.
    if (owner_ != nullptr) owner_->add(this);
}

void Control::setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    touched();
}

void Control::setHint(std::string hint) {
    hint_ = std::move(hint);
    touched();
}

void Control::setLeft(int left) {
    if (place_.left == left) return;
    place_.left = left;
    touched();
}

void Control::setTop(int top) {
    if (place_.top == top) return;
    place_.top = top;
    touched();
}

void Control::touched() {
    ++revision_;
    if (feedsSeal_ && owner_ != nullptr) owner_->sealInputChanged(*this);
}

Control* ControlRegistry::find(std::string_view name) const {
    for (Control* c : controls_)
        if (c->name() == name) return c;
    return nullptr;
}

void ControlVisitor::visit(Memo& memo) {
    // The cast selects the Label overload; without it this call would recurse endlessly.
    visit(static_cast<Label&>(memo));
}

} // namespace orvello::ui
