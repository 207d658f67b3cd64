#pragma once

#include "platform/controls/control.h"
#include "platform/user_error.h"

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvello::qt {

// Where the user's actions enter the form: a user error (a field that is not
// a number, a picture that cannot be read) is shown in a message box and
// state already changed stays changed; any other exception is a bug, logged
// and kept in bugs(). Afterwards every window repaints what changed.
class EventBoundary {
public:
    using Action = std::function<void()>;
    // The widget of the field an error names, and what the message says of
    // it: its caption and the problem, in the window's language.
    struct Field {
        QWidget* widget = nullptr;
        QString message;
    };
    using FieldLocator = std::function<Field(const FieldError&)>;

    void setAfterEvent(Action after) { after_ = std::move(after); }
    // A field that is not a number is named in the message and gets the
    // focus with its text selected, so the user can type over it.
    void setFieldLocator(FieldLocator locate) { locate_ = std::move(locate); }
    // Whether messages are to be in English; Russian otherwise.
    void setLanguage(std::function<bool()> english) { english_ = std::move(english); }
    void setMessageParent(QWidget* parent) { parent_ = parent; }
    void run(const Action& action);
    // run() for a key typed into `field`: that field's own text not being a
    // number yet is no message, so no box takes the keys that follow; the
    // window names it in the status line and tints it instead.
    void runTyping(const std::string& field, const Action& action);
    // run() as a callable, for widgets that forward their events.
    [[nodiscard]] std::function<void(Action)> runner() {
        return [this](const Action& a) { run(a); };
    }

    // The faults of the program met so far, by message.
    [[nodiscard]] const std::vector<std::string>& bugs() const { return bugs_; }

private:
    Action after_;
    FieldLocator locate_;
    std::function<bool()> english_;
    QWidget* parent_ = nullptr;
    std::string typedField_; // the field runTyping() is typing into
    std::vector<std::string> bugs_;
};

// One widget standing for one control: it forwards the user's actions to the
// control and repaints from it whenever the control's revision moved.
class Binding {
public:
    Binding(ui::Control& control, QWidget* widget) : control_(control), widget_(widget) {}
    virtual ~Binding() = default;
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

    // Whether the control changed since the last call.
    bool syncIfChanged();
    // Whether the widget sits where its control's place says, or where a
    // layout puts it.
    void setPlacedByControl(bool placed) { placedByControl_ = placed; }
    [[nodiscard]] ui::Control& control() const { return control_; }
    [[nodiscard]] QWidget* widget() const { return widget_; }

protected:
    virtual void pull() {}

private:
    ui::Control& control_;
    QWidget* widget_;
    std::uint64_t seen_ = 0;
    bool placedByControl_ = true;
};

// The widgets of one window.
class ViewSync {
public:
    explicit ViewSync(EventBoundary& boundary) : boundary_(boundary) {}

    enum class Placement { ByControl, ByLayout };

    // Creates the control's widget under `parent`; nullptr for controls the
    // window shows elsewhere (menu items, dialogs, the tabs, the status bar).
    QWidget* bind(ui::Control& control, QWidget* parent,
                  Placement placement = Placement::ByControl);
    // Shows the control in a widget of the window's own, which a layout
    // places; `changed` runs whenever the control changes.
    void adopt(ui::Control& control, QWidget* widget, std::function<void()> changed);
    void syncAll();
    // What a screen reader calls each control; left to the toolkit (the
    // caption, the buddy label) where it says nothing.
    void setAccessibleNames(std::function<QString(ui::Control&)> names) {
        names_ = std::move(names);
    }
    // Shows every button's and check box's caption again, as the shown
    // captions now say.
    void refreshCaptions() const;
    [[nodiscard]] QWidget* widgetFor(const ui::Control& control) const;
    // What a widget's tooltip says; the control's hint unless set.
    void setToolTips(std::function<std::string(const ui::Control&)> tips) {
        tips_ = std::move(tips);
    }
    // What a button or check box shows, its Alt letter marked; the control's
    // caption unless set.
    void setShownCaptions(std::function<QString(ui::Control&)> captions) {
        captions_ = std::move(captions);
    }

private:
    QWidget* keep(std::unique_ptr<Binding> binding);

    void sync(Binding& binding) const;

    EventBoundary& boundary_;
    std::vector<std::unique_ptr<Binding>> bindings_;
    std::function<std::string(const ui::Control&)> tips_ = [](const ui::Control& c) {
        return c.hint();
    };
    std::function<QString(ui::Control&)> captions_;
    std::function<QString(ui::Control&)> names_;
};

} // namespace orvello::qt
