/*
 * Keeps Qt widgets and the program's own controls in step, in both directions. A user's action on
 * a widget reaches its control through EventBoundary, which catches what the action throws, calls
 * the after-event hook and then shows the error. The other way, ViewSync goes over its bindings
 * and pulls a control's state into its widget when the control's revision has moved. Where a
 * widget signals program changes too, its binding blocks signals while pulling, or the pull would
 * come back as a user's action.
 */
#include "ui/widget_sync.h"

#include "platform/controls/button_controls.h"
#include "platform/controls/surface_controls.h"
#include "platform/controls/text_controls.h"
#include "platform/controls/value_controls.h"
#include "platform/qt/services/qt_convert.h"
#include "platform/symbol_glyphs.h"
#include "platform/user_error.h"
#include "ui/control_widgets.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStringList>
#include <QToolButton>
#include <algorithm>
#include <exception>
#include <limits>
#include <new>

namespace orvello::qt {

// Runs one event's action and turns a standard exception into a message; the action itself is not
// undone or retried. The catch order matters: the specific errors come before std::exception,
// which would otherwise log them as faults of the program.
void EventBoundary::run(const Action& action) {
    QString message;
    Field field;
    // Read before the action runs, so a message built here keeps the language the event began in.
    // Without a language function it is Russian.
    const bool english = english_ && english_();
    try {
        action();
    } catch (const FieldError& e) {
        // A half-typed value is often wrong for a moment, so an error about the very field being
        // typed in shows no box. The after-event hook still runs, as after any other event.
        if (e.field() == typedField_) {
            if (after_) after_();
            return;
        }
        // The locator may give a widget to point at and a message of its own; that message wins
        // over the exception's text.
        if (locate_) field = locate_(e);
        message = field.message.isEmpty() ? toQ(e.what()) : field.message;
    } catch (const UserError& e) {
        // Tell the user and go on; state already changed stays changed.
        message = toQ(e.in(english));
    } catch (const std::bad_alloc&) {
        // Values far too large for this machine: the user can take them back.
        message = english ? QStringLiteral("There is not enough memory to do this.")
                          : QStringLiteral("Не хватает памяти, чтобы это сделать.");
    } catch (const std::exception& e) {
        // Anything else is a fault of the program: the action ends here, the
        // fault is logged and counted, and the user is told it is not theirs.
        bugs_.emplace_back(e.what());
        qCritical("Orvello: internal error: %s", e.what());
        message = (english ? QStringLiteral("Internal error, please report it: ")
                           : QStringLiteral("Внутренняя ошибка, сообщите о ней, пожалуйста: ")) +
                  toQ(e.what());
    }
    // Repaint first, so the window shows the state the event left.
    if (after_) after_();
    // An action that went through leaves the message empty, and the event ends here.
    if (message.isEmpty()) return;
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Orvello 0.7"), message, QMessageBox::Ok,
                    parent_);
    // Asked after the hook above, which may have hidden the field; a hidden one gives no useful
    // place for the box.
    if (field.widget != nullptr && field.widget->isVisible()) {
        // Below the field it names, so the field stays in sight.
        box.adjustSize();
        box.move(field.widget->mapToGlobal(QPoint(0, field.widget->height() + 8)));
    }
    box.exec();
    // Asked again because exec() runs an event loop, and the field may have been hidden while the
    // box was open. Selecting the whole text lets the next key replace the wrong value.
    if (field.widget != nullptr && field.widget->isVisible()) {
        field.widget->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(field.widget)) edit->selectAll();
    }
}

// Runs an action as typing in the named field, which makes run() keep quiet about errors of that
// field. The assignment yields a reference to typedField_ itself, so the guard's destructor clears
// the member and not a copy, also when run() is left by an exception.
void EventBoundary::runTyping(const std::string& field, const Action& action) {
    struct Typing {
        std::string& field;
        ~Typing() { field.clear(); }
    } typing{typedField_ = field};
    run(action);
}

// Copies the control into the widget only if its revision differs from the one last seen, and
// tells whether it did. The revision is noted before pull(), so a change made to the control
// during the pull is picked up by the next call.
bool Binding::syncIfChanged() {
    if (control_.revision() == seen_) return false;
    seen_ = control_.revision();
    // Otherwise a layout or the widget's owner decides the geometry, and setting it here would
    // work against them.
    if (placedByControl_) {
        const ui::Place& p = control_.place();
        widget_->setGeometry(p.left, p.top, p.width, p.height);
    }
    pull();
    widget_->setVisible(control_.visible());
    return true;
}

namespace {

// Serves memos as well as labels; label() in BindingMaker sets the wrapping that tells them apart.
class LabelBinding : public Binding {
public:
    LabelBinding(ui::Label& c, QLabel* w) : Binding(c, w), c_(c), w_(w) {}
    void pull() override { w_->setText(toQ(c_.caption())); }

private:
    ui::Label& c_;
    QLabel* w_;
};

// The face the widget shows a field's text in: symbol faces show their
// bytes as the symbols the seal draws, in a family that has them.
void showFieldText(QLineEdit* w, const ui::Edit& c) {
    // Starts from the widget's present font, so its size and other traits stay; only bold, italic
    // and perhaps the family are taken from the control.
    QFont f = w->font();
    f.setBold(c.font().bold);
    f.setItalic(c.font().italic);
    const DrawnText drawn = drawnText(c.font().face, c.text(), true);
    const QString text =
        QString::fromUcs4(drawn.text.data(), static_cast<qsizetype>(drawn.text.size()));
    // A control without a face keeps the families the widget already has.
    if (!c.font().face.empty()) {
        QStringList families;
        for (const std::string& family : drawn.families)
            families << toQ(family);
        f.setFamilies(families);
    }
    w->setFont(f);
    // setText() moves the cursor to the end and drops the undo history, so it must not run for
    // text already shown, as when the sync follows the user's own typing.
    if (w->text() != text) w->setText(text);
}

// Typing goes through runTyping() under the control's name, while leaving the field and key
// presses use plain run(), so an error about the field that typing held back can be shown on
// leaving. textEdited fires for the user's edits only, so pull() needs no signal blocker.
class EditBinding : public Binding {
public:
    EditBinding(ui::Edit& c, FieldEdit* w, EventBoundary& b) : Binding(c, w), c_(c), w_(w) {
        QObject::connect(w, &QLineEdit::textEdited, w, [this, &b](const QString& t) {
            b.runTyping(c_.name(), [this, t] { c_.setText(fromQ(t)); });
        });
        w->onExit = [this, &b] { b.run([this] { c_.exit(); }); };
        w->onKey = [this, &b](char key) { b.run([this, key] { c_.keyPress(key); }); };
    }
    void pull() override {
        w_->setReadOnly(c_.readOnly());
        showFieldText(w_, c_);
    }

private:
    ui::Edit& c_;
    FieldEdit* w_;
};

// An editable box whose typed text and picked entries both reach the control through
// userSetText().
class ComboBinding : public Binding {
public:
    ComboBinding(ui::ComboBox& c, QComboBox* w, EventBoundary& b) : Binding(c, w), c_(c), w_(w) {
        // Must come first: lineEdit() is null until the box is editable.
        w->setEditable(true);
        // Otherwise Enter would add the typed text to the drop-down, which would then no longer
        // match the control's items.
        w->setInsertPolicy(QComboBox::NoInsert);
        auto userText = [this, &b](const QString& t) {
            b.run([this, t] { c_.userSetText(fromQ(t)); });
        };
        QObject::connect(w->lineEdit(), &QLineEdit::textEdited, w, userText);
        QObject::connect(w, &QComboBox::textActivated, w, userText);
    }
    void pull() override {
        const QSignalBlocker block(w_);
        // The list is rebuilt only when the items differ from those last shown, not on each change
        // of the text.
        if (shownItems_ != c_.items()) {
            shownItems_ = c_.items();
            w_->clear();
            int widest = 0;
            for (const auto& item : shownItems_) {
                w_->addItem(toQ(item));
                widest = std::max(widest, w_->fontMetrics().horizontalAdvance(toQ(item)));
            }
            // The list drops down wide enough for the longest name, however
            // narrow the box.
            constexpr int kListMargins = 40; // frame, padding and scroll bar
            w_->view()->setMinimumWidth(widest + kListMargins);
        }
        // Comes after the rebuild, which changes the edit text. Equal text is left alone, so the
        // cursor stays where the user is typing.
        if (w_->currentText() != toQ(c_.text())) w_->setEditText(toQ(c_.text()));
    }

private:
    ui::ComboBox& c_;
    QComboBox* w_;
    std::vector<std::string> shownItems_;
};

// Listens to clicked, which setChecked() does not emit, so pull() cannot call the control back.
class CheckBinding : public Binding {
public:
    CheckBinding(ui::CheckBox& c, QCheckBox* w, EventBoundary& b) : Binding(c, w), c_(c), w_(w) {
        QObject::connect(w, &QCheckBox::clicked, w,
                         [this, &b](bool on) { b.run([this, on] { c_.setChecked(on); }); });
    }
    void pull() override {
        w_->setText(toQ(c_.caption()));
        w_->setChecked(c_.checked());
    }

private:
    ui::CheckBox& c_;
    QCheckBox* w_;
};

class SpinBinding : public Binding {
public:
    SpinBinding(ui::SpinEdit& c, QSpinBox* w, EventBoundary& b) : Binding(c, w), c_(c), w_(w) {
        // The widget must never hold the model's value back: an unlimited
        // field takes any integer.
        w->setRange(c.limited() ? c.minValue() : std::numeric_limits<int>::min(),
                    c.limited() ? c.maxValue() : std::numeric_limits<int>::max());
        QObject::connect(w, &QSpinBox::valueChanged, w,
                         [this, &b](int v) { b.run([this, v] { c_.setValue(v); }); });
    }
    // valueChanged also fires for setValue(), so signals are blocked or the pull would run as a
    // user's event.
    void pull() override {
        const QSignalBlocker block(w_);
        if (w_->value() != c_.value()) w_->setValue(c_.value());
    }

private:
    ui::SpinEdit& c_;
    QSpinBox* w_;
};

// Has nothing to pull, as the arrows show no value; each click is passed on as Up or Down. The
// slots hold references to the control and the boundary, so both must outlive the widget.
class UpDownBinding : public Binding {
public:
    UpDownBinding(ui::UpDown& c, ArrowPair* w, EventBoundary& b) : Binding(c, w) {
        QObject::connect(w->up(), &QToolButton::clicked, w,
                         [&c, &b] { b.run([&c] { c.click(ui::UpDownButton::Up); }); });
        QObject::connect(w->down(), &QToolButton::clicked, w,
                         [&c, &b] { b.run([&c] { c.click(ui::UpDownButton::Down); }); });
    }
};

class SpinButtonBinding : public Binding {
public:
    SpinButtonBinding(ui::SpinButton& c, ArrowPair* w, EventBoundary& b) : Binding(c, w) {
        QObject::connect(w->up(), &QToolButton::clicked, w,
                         [&c, &b] { b.run([&c] { c.clickUp(); }); });
        QObject::connect(w->down(), &QToolButton::clicked, w,
                         [&c, &b] { b.run([&c] { c.clickDown(); }); });
    }
};

class ButtonBinding : public Binding {
public:
    ButtonBinding(ui::Button& c, QToolButton* w, EventBoundary& b) : Binding(c, w), c_(c), w_(w) {
        // Only a button in a group can stay down; for the others setChecked() has no effect.
        w->setCheckable(c.groupIndex() != 0);
        w->setToolButtonStyle(Qt::ToolButtonTextOnly);
        QObject::connect(w, &QToolButton::clicked, w, [this, &b] {
            b.run([this] { c_.click(); });
            // Qt toggles a checkable button on every click, even one that is
            // already down; the model decides what shows.
            w_->setChecked(c_.down());
        });
    }
    void pull() override {
        w_->setText(toQ(c_.caption()));
        w_->setChecked(c_.down());
    }

private:
    ui::Button& c_;
    QToolButton* w_;
};

// One binding for sliders and scroll bars, which share the QAbstractSlider calls used here. The
// orientation is set once, the range and position on each pull.
template <class Widget> class RangeBinding : public Binding {
public:
    RangeBinding(ui::RangeControl& c, Widget* w, EventBoundary& b) : Binding(c, w), c_(c), w_(w) {
        w->setOrientation(c.orientation() == ui::Orientation::Vertical ? Qt::Vertical
                                                                       : Qt::Horizontal);
        QObject::connect(w, &Widget::valueChanged, w,
                         [this, &b](int v) { b.run([this, v] { c_.setPosition(v); }); });
    }
    void pull() override {
        // setRange() may clamp the old value and signal it. With 80 shown and a new range of 0 to
        // 50, an unblocked signal would set the control to 50 before its own position was read.
        const QSignalBlocker block(w_);
        // The range goes first, or setValue() would clamp the new position to the old limits.
        w_->setRange(c_.minValue(), c_.maxValue());
        w_->setValue(c_.position());
    }

private:
    ui::RangeControl& c_;
    Widget* w_;
};

// Each line with a small button that removes it.
class StepListBinding : public Binding {
public:
    StepListBinding(ui::StepList& c, QListWidget* w, EventBoundary& b)
        : Binding(c, w), c_(c), w_(w), boundary_(b) {
        w->setSelectionMode(QAbstractItemView::NoSelection);
        w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    void pull() override {
        // The rows are rebuilt only when the lines differ, so other changes to the control leave
        // the list and its scroll position alone.
        if (shown_ == c_.items()) return;
        shown_ = c_.items();
        w_->clear();
        for (int i = 0; i < static_cast<int>(shown_.size()); ++i) {
            // The button first, so a long line cut by the narrow list
            // never hides it.
            auto* row = new QWidget;
            auto* line = new QHBoxLayout(row);
            line->setContentsMargins(0, 0, 0, 0);
            line->setSpacing(2);
            auto* remove = new QToolButton;
            remove->setText(QStringLiteral("✕"));
            remove->setAutoRaise(true);
            remove->setFixedSize(14, 14);
            // The button carries its line's index at the time of building. Of three lines the last
            // sends 2; once the first is gone the rebuild makes it 1, so rows must never be kept
            // across a change of the list.
            QObject::connect(remove, &QToolButton::clicked, w_,
                             [this, i] { boundary_.run([this, i] { c_.removeClicked(i); }); });
            line->addWidget(remove);
            line->addWidget(new QLabel(toQ(shown_[static_cast<std::size_t>(i)])), 1);
            auto* item = new QListWidgetItem(w_);
            // The item does not measure the widget set on it, so the row's height has to be given
            // here.
            item->setSizeHint(row->sizeHint());
            w_->setItemWidget(item, row);
        }
    }

private:
    ui::StepList& c_;
    QListWidget* w_;
    EventBoundary& boundary_;
    std::vector<std::string> shown_;
};

// For widgets that need no state copied over: a changed control only asks for a repaint.
class RepaintBinding : public Binding {
public:
    using Binding::Binding;
    void pull() override { widget()->update(); }
};

// For widgets made elsewhere: the callback given to adopt() does the copying whenever the
// control's revision has moved.
class FollowingBinding : public Binding {
public:
    FollowingBinding(ui::Control& c, QWidget* w, std::function<void()> changed)
        : Binding(c, w), changed_(std::move(changed)) {}
    void pull() override { changed_(); }

private:
    std::function<void()> changed_;
};

// Makes the binding and widget for one control kind; kinds the window shows
// elsewhere (menu items, dialogs, the tabs, the status bar) get none.
class BindingMaker : public ui::ControlVisitor {
public:
    BindingMaker(QWidget* parent, EventBoundary& boundary, const ViewSync& view)
        : parent_(parent), boundary_(boundary), view_(view) {}

    using ControlVisitor::visit;
    void visit(ui::Label& c) override { label(c, false); }
    void visit(ui::Memo& c) override { label(c, true); }
    void visit(ui::Edit& c) override { make<EditBinding>(c, new FieldEdit(parent_)); }
    void visit(ui::ComboBox& c) override { make<ComboBinding>(c, new QComboBox(parent_)); }
    void visit(ui::CheckBox& c) override { make<CheckBinding>(c, new QCheckBox(parent_)); }
    void visit(ui::SpinEdit& c) override { make<SpinBinding>(c, new QSpinBox(parent_)); }
    void visit(ui::UpDown& c) override { make<UpDownBinding>(c, new ArrowPair(parent_)); }
    void visit(ui::SpinButton& c) override { make<SpinButtonBinding>(c, new ArrowPair(parent_)); }
    void visit(ui::Button& c) override { make<ButtonBinding>(c, new FlooredToolButton(parent_)); }
    void visit(ui::TrackBar& c) override {
        make<RangeBinding<QSlider>>(static_cast<ui::RangeControl&>(c), new QSlider(parent_));
    }
    void visit(ui::ScrollBar& c) override {
        make<RangeBinding<QScrollBar>>(static_cast<ui::RangeControl&>(c), new QScrollBar(parent_));
    }
    void visit(ui::StepList& c) override { make<StepListBinding>(c, new QListWidget(parent_)); }
    void visit(ui::Image& c) override {
        made = std::make_unique<RepaintBinding>(c, new ImageWidget(c, parent_, boundary_.runner()));
    }
    void visit(ui::Panel& c) override {
        made = std::make_unique<RepaintBinding>(c, new PanelWidget(c, parent_, boundary_.runner()));
    }
    void visit(ui::Shape& c) override {
        // A shape is drawn inside its container's widget, so the container must be bound first;
        // widgetFor() finds only bindings already kept.
        QWidget* host = c.container() != nullptr ? view_.widgetFor(*c.container()) : parent_;
        made = std::make_unique<RepaintBinding>(c, new ShapeWidget(c, host));
    }

    // Stays null for a kind without an override here, which bind() takes to mean no widget.
    std::unique_ptr<Binding> made;

private:
    // The widget belongs to its Qt parent; the binding is handed only a pointer to it.
    template <class B, class C, class W> void make(C& control, W* widget) {
        made = std::make_unique<B>(control, widget, boundary_);
    }
    void label(ui::Label& c, bool wrap) {
        auto* w = new QLabel(parent_);
        w->setWordWrap(wrap);
        // A caption sits level with the field beside it.
        w->setAlignment(Qt::AlignLeft | (wrap ? Qt::AlignTop : Qt::AlignVCenter));
        made = std::make_unique<LabelBinding>(c, w);
    }

    QWidget* parent_;
    EventBoundary& boundary_;
    const ViewSync& view_;
};

} // namespace

// Makes, places and fills the widget for a control, or returns null for a kind that gets none.
QWidget* ViewSync::bind(ui::Control& control, QWidget* parent, Placement placement) {
    BindingMaker maker(parent, boundary_, *this);
    control.accept(maker);
    if (!maker.made) return nullptr;
    // Set before keep(), whose first sync already places the widget.
    maker.made->setPlacedByControl(placement == Placement::ByControl);
    return keep(std::move(maker.made));
}

// Ties a widget that exists already to a control. It is never moved from here, but it still takes
// its visibility, object name and tooltip from the control.
void ViewSync::adopt(ui::Control& control, QWidget* widget, std::function<void()> changed) {
    auto binding = std::make_unique<FollowingBinding>(control, widget, std::move(changed));
    binding->setPlacedByControl(false);
    keep(std::move(binding));
}

QWidget* ViewSync::keep(std::unique_ptr<Binding> binding) {
    QWidget* widget = binding->widget();
    widget->setObjectName(toQ(binding->control().name()));
    // Synced before it joins the list, so the widget shows the control's state as soon as bind()
    // or adopt() returns.
    sync(*binding);
    bindings_.push_back(std::move(binding));
    return widget;
}

// Works only on a changed control. The caption function comes after the pull, which has just
// written the control's own caption, and so has the last word on buttons, check boxes included.
void ViewSync::sync(Binding& binding) const {
    if (!binding.syncIfChanged()) return;
    binding.widget()->setToolTip(toQ(tips_(binding.control())));
    if (auto* button = qobject_cast<QAbstractButton*>(binding.widget()); button && captions_)
        button->setText(captions_(binding.control()));
}

// Writes button captions whatever the revisions say, for when the caption function's answers
// change and the controls do not.
void ViewSync::refreshCaptions() const {
    if (!captions_) return;
    for (const auto& b : bindings_)
        if (auto* button = qobject_cast<QAbstractButton*>(b->widget()))
            button->setText(captions_(b->control()));
}

void ViewSync::syncAll() {
    for (auto& b : bindings_) {
        sync(*b);
        // Rows paged and the language changed rename controls whose own
        // state stayed as it was.
        if (!names_) continue;
        const QString name = names_(b->control());
        // Compared first, so an unchanged name is not set again on every sync.
        if (b->widget()->accessibleName() != name) b->widget()->setAccessibleName(name);
    }
}

// Finds a control by its address, not its name; one that was never bound gives null.
QWidget* ViewSync::widgetFor(const ui::Control& control) const {
    for (const auto& b : bindings_)
        if (&b->control() == &control) return b->widget();
    return nullptr;
}

} // namespace orvello::qt
