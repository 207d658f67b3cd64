#pragma once

#include "platform/controls/control.h"

#include <functional>
#include <string>

namespace orvello::ui {

// A push button or a speed button. Buttons with the same non-zero group
// index form a group in which a click puts the clicked one down and the
// others up; setting the down state from code runs nothing.
class Button : public Control {
public:
    void accept(ControlVisitor& v) override { v.visit(*this); }
    Button(ControlRegistry* owner, std::string name, Place place, std::string caption = {},
           int groupIndex = 0);

    [[nodiscard]] const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    [[nodiscard]] int groupIndex() const { return group_; }
    [[nodiscard]] bool down() const { return down_; }
    void setDown(bool down);
    void click();

    std::function<void()> onClick;

private:
    std::string caption_;
    int group_;
    bool down_ = false;
};

// An item of the window's menu.
class MenuItem : public Control {
public:
    void accept(ControlVisitor& v) override { v.visit(*this); }
    MenuItem(ControlRegistry* owner, std::string name, std::string caption);
    [[nodiscard]] const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    // A disabled item stays in its place, greyed, and does nothing.
    [[nodiscard]] bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    void click() {
        if (enabled_ && onClick) onClick();
    }
    std::function<void()> onClick;

private:
    std::string caption_;
    bool enabled_ = true;
};

// A file dialog; only its filter lives here ("Description|*.ext"). The view
// runs the dialog itself.
class FileDialog : public Control {
public:
    void accept(ControlVisitor& v) override { v.visit(*this); }
    FileDialog(ControlRegistry* owner, std::string name, std::string filter);
    [[nodiscard]] const std::string& filter() const { return filter_; }
    void setFilter(std::string filter);

private:
    std::string filter_;
};

// The print dialog: nothing to show on the form, the printer service runs it.
class PrintDialog : public Control {
public:
    void accept(ControlVisitor& v) override { v.visit(*this); }
    PrintDialog(ControlRegistry* owner, std::string name)
        : Control(owner, std::move(name), Place{}) {}
};

} // namespace orvello::ui
