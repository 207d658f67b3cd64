#pragma once

#include "platform/controls/control.h"

#include <functional>
#include <string>
#include <vector>

namespace orvello::ui {

// A static caption.
class Label : public Control {
public:
    void accept(ControlVisitor& v) override { v.visit(*this); }
    Label(ControlRegistry* owner, std::string name, Place place, std::string caption = {});
    [[nodiscard]] const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);

private:
    std::string caption_;
};

// A multi-line notice field; read-only.
class Memo : public Label {
public:
    void accept(ControlVisitor& v) override { v.visit(*this); }
    using Label::Label;
};

// The face and style a text field shows its text in (size is the window's).
struct FieldFont {
    std::string face;
    bool bold = false;
    bool italic = false;
    bool operator==(const FieldFont&) const = default;
};

// A one-line text field. Its change handler runs after every change of the
// text, typed or set from code; setting the same text again is no change.
class Edit : public Control {
public:
    void accept(ControlVisitor& v) override { v.visit(*this); }
    Edit(ControlRegistry* owner, std::string name, Place place, std::string text = {});

    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(std::string text);
    [[nodiscard]] bool readOnly() const { return readOnly_; }
    void setReadOnly(bool r);
    [[nodiscard]] const FieldFont& font() const { return font_; }
    void setFont(FieldFont font);

    // Focus leaves the field.
    void exit();
    // A key typed into the field (Enter is '\r').
    void keyPress(char key);

    std::function<void()> onChange;
    std::function<void()> onExit;
    std::function<void(char)> onKeyPress;

private:
    std::string text_;
    bool readOnly_ = false;
    FieldFont font_;
};

// An editable drop-down list. Its text is free; setting it from code runs
// nothing, the user's typing or choice runs the change handler.
class ComboBox : public Control {
public:
    void accept(ControlVisitor& v) override { v.visit(*this); }
    ComboBox(ControlRegistry* owner, std::string name, Place place, std::string text = {});

    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(std::string text);
    void userSetText(std::string text);
    [[nodiscard]] const std::vector<std::string>& items() const { return items_; }
    void addItem(std::string item);
    // Sorted lists keep their items in alphabetical order, case ignored.
    void setSorted(bool sorted);

    std::function<void()> onChange;

private:
    void sortItems();
    std::string text_;
    std::vector<std::string> items_;
    bool sorted_ = false;
};

// A short list of lines, each with a button that asks to remove it.
class StepList : public Control {
public:
    void accept(ControlVisitor& v) override { v.visit(*this); }
    StepList(ControlRegistry* owner, std::string name, Place place);

    [[nodiscard]] const std::vector<std::string>& items() const { return items_; }
    void setItems(std::vector<std::string> items);
    // The remove button of line i (from 0) was clicked.
    void removeClicked(int i);

    std::function<void(int)> onRemove;

private:
    std::vector<std::string> items_;
};

} // namespace orvello::ui
