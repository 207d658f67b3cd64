#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvello::ui {

class ControlRegistry;
class Label;
class Memo;
class Edit;
class ComboBox;
class CheckBox;
class SpinEdit;
class UpDown;
class SpinButton;
class TrackBar;
class ScrollBar;
class Button;
class MenuItem;
class FileDialog;
class PrintDialog;
class Image;
class Panel;
class Shape;
class StatusBar;
class TabbedNotebook;
class StepList;

// One call per control kind: a control's accept() calls the visit for its
// own kind. Every visit does nothing unless overridden; a memo is a label
// unless its own visit is overridden.
class ControlVisitor {
public:
    virtual ~ControlVisitor() = default;
    virtual void visit(Label&) {}
    virtual void visit(Memo& memo);
    virtual void visit(Edit&) {}
    virtual void visit(ComboBox&) {}
    virtual void visit(CheckBox&) {}
    virtual void visit(SpinEdit&) {}
    virtual void visit(UpDown&) {}
    virtual void visit(SpinButton&) {}
    virtual void visit(TrackBar&) {}
    virtual void visit(ScrollBar&) {}
    virtual void visit(Button&) {}
    virtual void visit(MenuItem&) {}
    virtual void visit(FileDialog&) {}
    virtual void visit(PrintDialog&) {}
    virtual void visit(Image&) {}
    virtual void visit(Panel&) {}
    virtual void visit(Shape&) {}
    virtual void visit(StatusBar&) {}
    virtual void visit(TabbedNotebook&) {}
    virtual void visit(StepList&) {}
};

// Where a control sits: on a tab page (0..4) or on the window itself, with
// its bounds in pixels relative to that page, or to its container when it
// has one (a panel).
struct Place {
    static constexpr int kOnWindow = -1;
    int page = kOnWindow;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

enum class MouseButton { Left, Right, Middle };

// Base of every control value object. A control holds the state the window
// shows; its setters follow the toolkit's event rules (stated per kind) and
// bump `revision` so that a view repaints only what changed.
class Control {
public:
    Control(ControlRegistry* owner, std::string name, Place place);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] const Place& place() const { return place_; }
    [[nodiscard]] bool visible() const { return visible_; }
    void setVisible(bool v);
    [[nodiscard]] const std::string& hint() const { return hint_; }
    void setHint(std::string hint);
    void setLeft(int left);
    void setTop(int top);
    [[nodiscard]] const Control* container() const { return container_; }
    void setContainer(const Control* c) { container_ = c; }

    virtual void accept(ControlVisitor& visitor) = 0;

    // Grows with every change of the control's state.
    [[nodiscard]] std::uint64_t revision() const { return revision_; }
    // A control whose state the seal is drawn from: its registry hears of
    // every change.
    void setFeedsSeal(bool feeds) { feedsSeal_ = feeds; }

protected:
    void touched();
    [[nodiscard]] ControlRegistry* owner() const { return owner_; }

private:
    ControlRegistry* owner_;
    std::string name_;
    Place place_;
    bool visible_ = true;
    std::string hint_;
    const Control* container_ = nullptr;
    std::uint64_t revision_ = 1;
    bool feedsSeal_ = false;
};

// The controls of one window, in the order they were declared.
class ControlRegistry {
public:
    ControlRegistry() = default;
    ControlRegistry(const ControlRegistry&) = delete;
    ControlRegistry& operator=(const ControlRegistry&) = delete;
    virtual ~ControlRegistry() = default;

    // A control that feeds the seal changed.
    virtual void sealInputChanged(Control&) {}

    void add(Control* c) { controls_.push_back(c); }
    [[nodiscard]] const std::vector<Control*>& controls() const { return controls_; }
    // nullptr when no control has that name.
    [[nodiscard]] Control* find(std::string_view name) const;

private:
    std::vector<Control*> controls_;
};

// The control as kind K, or nullptr when it is of another kind.
template <class K> K* controlAs(Control& control) {
    struct Finder : ControlVisitor {
        using ControlVisitor::visit;
        K* found = nullptr;
        void visit(K& k) override { found = &k; }
    } finder;
    control.accept(finder);
    return finder.found;
}

} // namespace orvello::ui
