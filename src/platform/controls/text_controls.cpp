/*
 * Keeps the text and lists of the window's text controls and decides which changes run a handler.
 * Edit reports each real change, whoever made it, while ComboBox separates setText from
 * userSetText. ComboBox also keeps its items ordered once sorting is on, both when they are added
 * and when sorting is switched on.
 */
#include "platform/controls/text_controls.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace orvello::ui {

namespace {

// Compares byte by byte; unsigned char matters because std::tolower must not be given a negative
// value other than EOF.
bool lessIgnoringCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [](unsigned char x, unsigned char y) { return std::tolower(x) < std::tolower(y); });
}

} // namespace

Label::Label(ControlRegistry* owner, std::string name, Place place, std::string caption)
    : Control(owner, std::move(name), place), caption_(std::move(caption)) {}

void Label::setCaption(std::string caption) {
    if (caption_ == caption) return;
    caption_ = std::move(caption);
    touched();
}

Edit::Edit(ControlRegistry* owner, std::string name, Place place, std::string text)
    : Control(owner, std::move(name), place), text_(std::move(text)) {}

// The text is stored before onChange runs, so the handler reads the new value, and setting that
// same value again from inside it ends at the comparison.
void Edit::setText(std::string text) {
    if (text_ == text) return;
    text_ = std::move(text);
    touched();
    if (onChange) onChange();
}

void Edit::setReadOnly(bool r) {
    readOnly_ = r;
    touched();
}

void Edit::setFont(FieldFont font) {
    if (font_ == font) return;
    font_ = std::move(font);
    touched();
}

void Edit::exit() {
    if (onExit) onExit();
}

void Edit::keyPress(char key) {
    if (onKeyPress) onKeyPress(key);
}

ComboBox::ComboBox(ControlRegistry* owner, std::string name, Place place, std::string text)
    : Control(owner, std::move(name), place), text_(std::move(text)) {}

void ComboBox::setText(std::string text) {
    if (text_ == text) return;
    text_ = std::move(text);
    touched();
}

// The handler runs even when the user picks the text already shown, where setText does nothing.
void ComboBox::userSetText(std::string text) {
    setText(std::move(text));
    if (onChange) onChange();
}

void ComboBox::addItem(std::string item) {
    // The binary search relies on items_ being in order already. An equal name goes after the
    // existing one: adding "arial" to "Arial", "Times" puts it at index 1.
    const auto at = sorted_ ? std::upper_bound(items_.begin(), items_.end(), item, lessIgnoringCase)
                            : items_.end();
    items_.insert(at, std::move(item));
    touched();
}

void ComboBox::setSorted(bool sorted) {
    sorted_ = sorted;
    // Switching sorting off leaves the present order; later items are then appended.
    if (sorted_) sortItems();
    touched();
}

void ComboBox::sortItems() {
    std::stable_sort(items_.begin(), items_.end(), lessIgnoringCase);
}

StepList::StepList(ControlRegistry* owner, std::string name, Place place)
    : Control(owner, std::move(name), place) {}

void StepList::setItems(std::vector<std::string> items) {
    if (items_ == items) return;
    items_ = std::move(items);
    touched();
}

void StepList::removeClicked(int i) {
    // An index outside the list is dropped. The line itself stays until setItems supplies a list
    // without it.
    if (i >= 0 && i < static_cast<int>(items_.size()) && onRemove) onRemove(i);
}

} // namespace orvello::ui
