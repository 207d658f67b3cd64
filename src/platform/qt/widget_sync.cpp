/*
 * Ties the form's controls to Qt widgets and keeps the two in step. ViewSync::bind chooses a
 * widget by the control's type and stores a binding that works both ways: a user's action calls
 * the control inside an EventBoundary, and pull copies the control's state to the widget.
 * syncIfChanged compares revisions first, so syncAll costs little for controls that did not
 * change. The signal handlers hold references to the controls and the boundary, so both must live
 * as long as the widgets can send signals.
 */
#include "platform/qt/widget_sync.h"

#include "platform/controls/button_controls.h"
#include "platform/controls/surface_controls.h"
#include "platform/controls/text_controls.h"
#include "platform/controls/value_controls.h"
#include "platform/cp1251.h"
#include "platform/qt/control_widgets.h"
#include "platform/qt/qt_convert.h"
#include "platform/symbol_glyphs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <exception>

namespace orvello::qt {

// after_, when set, runs once whether the action succeeds or throws. The message box is modal, so
// after a failure run returns only when the user has closed it.
void EventBoundary::run(const Action& action) {
    try {
        action();
    } catch (const std::exception& e) {
        // As the toolkit does with any failure of a handler: say it and go
        // on. Repaint first, so the window shows the state the failure left.
        if (after_) after_();
        QMessageBox::critical(parent_, QStringLiteral("Orvello 0.7"), toQ(e.what()));
        return;
    }
    if (after_) after_();
}

void Binding::syncIfChanged() {
    if (control_.revision() == seen_) return;
    // Noted before pull, so a change made to the control while pulling still counts as new at the
    // next sync.
    seen_ = control_.revision();
    const ui::Place& p = control_.place();
    widget_->setGeometry(p.left, p.top, p.width, p.height);
    pull();
    // Comes last, so a widget that is about to appear is already placed and filled.
    widget_->setVisible(control_.visible());
}

namespace {

class LabelBinding : public Binding {
public:
    LabelBinding(ui::Label& c, QLabel* w) : Binding(c, w), c_(c), w_(w) {}
    void pull() override { w_->setText(toQ(c_.caption())); }

private:
    ui::Label& c_;
    QLabel* w_;
};

// The face the widget shows a field's text in: symbol faces map their
// bytes to Unicode symbols drawn with a font that has them.
void showFieldText(QLineEdit* w, const ui::Edit& c) {
    QFont f = w->font();
    f.setBold(c.font().bold);
    f.setItalic(c.font().italic);
    QString text = toQ(c.text());
    if (isSymbolFace(c.font().face)) {
        // The symbol tables go by byte, so the text is first turned back into its code page bytes.
        // A byte without a glyph in this face shows as its ordinary character.
        const std::string bytes = toCp1251(c.text());
        QString mapped;
        for (unsigned char b : bytes) {
            const auto glyph = symbolGlyph(c.font().face, b);
            const char32_t cp = glyph ? *glyph : cp1251ToUnicode(b);
            mapped += QString::fromUcs4(&cp, 1);
        }
        text = mapped;
        f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans Symbols2"),
                       QStringLiteral("Noto Sans Symbols")});
    } else if (!c.font().face.empty()) {
        f.setFamily(toQ(c.font().face));
    }
    w->setFont(f);
    // setText moves the cursor to the end, so text that already matches is left alone. Without the
    // test, typing in the middle of a field would throw the cursor to its end.
    if (w->text() != text) w->setText(text);
}

class EditBinding : public Binding {
public:
    EditBinding(ui::Edit& c, FieldEdit* w, EventBoundary& b) : Binding(c, w), c_(c), w_(w) {
        // textEdited reports the user's typing and not setText, so pull needs no signal blocker
        // here.
        QObject::connect(w, &QLineEdit::textEdited, w, [this, &b](const QString& t) {
            b.run([this, t] { c_.setText(fromQ(t)); });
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

class ComboBinding : public Binding {
public:
    ComboBinding(ui::ComboBox& c, QComboBox* w, EventBoundary& b) : Binding(c, w), c_(c), w_(w) {
        // Must come before the connections below: a combo box has no line edit until it is
        // editable.
        w->setEditable(true);
        // Keeps Enter from adding the typed text to the list, which is to mirror the control's
        // items.
        w->setInsertPolicy(QComboBox::NoInsert);
        auto userText = [this, &b](const QString& t) {
            b.run([this, t] { c_.userSetText(fromQ(t)); });
        };
        QObject::connect(w->lineEdit(), &QLineEdit::textEdited, w, userText);
        // Picking an item does not raise textEdited, so both signals are needed to catch typed and
        // picked text.
        QObject::connect(w, &QComboBox::textActivated, w, userText);
    }
    void pull() override {
        const QSignalBlocker block(w_);
        // Compared with the items last shown, so the list is rebuilt only when it differs.
        if (shownItems_ != c_.items()) {
            shownItems_ = c_.items();
            w_->clear();
            for (const auto& item : shownItems_)
                w_->addItem(toQ(item));
        }
        // Has to follow the rebuild, because clear empties the edit text as well.
        if (w_->currentText() != toQ(c_.text())) w_->setEditText(toQ(c_.text()));
    }

private:
    ui::ComboBox& c_;
    QComboBox* w_;
    std::vector<std::string> shownItems_;
};

class CheckBinding : public Binding {
public:
    CheckBinding(ui::CheckBox& c, QCheckBox* w, EventBoundary& b) : Binding(c, w), c_(c), w_(w) {
        // clicked comes from the user and not from setChecked, so pull cannot call back into the
        // control.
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
        // Fields without limits still hold a 16-bit value in the parameter file.
        w->setRange(c.limited() ? c.minValue() : -32768, c.limited() ? c.maxValue() : 32767);
        QObject::connect(w, &QSpinBox::valueChanged, w,
                         [this, &b](int v) { b.run([this, v] { c_.setValue(v); }); });
    }
    void pull() override {
        // valueChanged fires for setValue too. Unblocked, the control's own value would come back
        // to it as an edit.
        const QSignalBlocker block(w_);
        if (w_->value() != c_.value()) w_->setValue(c_.value());
    }

private:
    ui::SpinEdit& c_;
    QSpinBox* w_;
};

// Has no pull of its own, as the arrows show no value. The handlers capture the control itself,
// not the binding.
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
        // Only buttons with a group index can stay down. On the others Qt ignores the setChecked
        // call in pull.
        w->setCheckable(c.groupIndex() != 0);
        w->setToolButtonStyle(Qt::ToolButtonTextOnly);
        QObject::connect(w, &QToolButton::clicked, w,
                         [this, &b] { b.run([this] { c_.click(); }); });
    }
    void pull() override {
        w_->setText(toQ(c_.caption()));
        w_->setChecked(c_.down());
    }

private:
    ui::Button& c_;
    QToolButton* w_;
};

// Serves QSlider and QScrollBar alike, as both take their range, value and valueChanged from
// QAbstractSlider.
template <class Widget> class RangeBinding : public Binding {
public:
    RangeBinding(ui::RangeControl& c, Widget* w, EventBoundary& b) : Binding(c, w), c_(c), w_(w) {
        w->setOrientation(c.orientation() == ui::Orientation::Vertical ? Qt::Vertical
                                                                       : Qt::Horizontal);
        QObject::connect(w, &Widget::valueChanged, w,
                         [this, &b](int v) { b.run([this, v] { c_.setPosition(v); }); });
    }
    void pull() override {
        const QSignalBlocker block(w_);
        // The range goes first because setValue clamps to it: with an old range of 0 to 10, a
        // position of 50 would end as 10. Either call can raise valueChanged, hence the blocker
        // above.
        w_->setRange(c_.minValue(), c_.maxValue());
        w_->setValue(c_.position());
    }

private:
    ui::RangeControl& c_;
    Widget* w_;
};

// For widgets that are given the control itself: pull only asks for a repaint.
class RepaintBinding : public Binding {
public:
    using Binding::Binding;
    void pull() override { widget()->update(); }
};

} // namespace

// The first cast that fits decides, so a class derived from another one tested here must come
// before its base. Returns null, and stores no binding, for a control of no listed type.
QWidget* ViewSync::bind(ui::Control& control, QWidget* parent) {
    std::unique_ptr<Binding> binding;
    auto run = boundary_.runner();
    if (auto* c = dynamic_cast<ui::Label*>(&control)) {
        auto* w = new QLabel(parent);
        // The Memo test sits inside the label branch, so a memo is shown as a label that wraps.
        w->setWordWrap(dynamic_cast<ui::Memo*>(&control) != nullptr);
        w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        binding = std::make_unique<LabelBinding>(*c, w);
    } else if (auto* c = dynamic_cast<ui::Edit*>(&control)) {
        binding = std::make_unique<EditBinding>(*c, new FieldEdit(parent), boundary_);
    } else if (auto* c = dynamic_cast<ui::ComboBox*>(&control)) {
        binding = std::make_unique<ComboBinding>(*c, new QComboBox(parent), boundary_);
    } else if (auto* c = dynamic_cast<ui::CheckBox*>(&control)) {
        binding = std::make_unique<CheckBinding>(*c, new QCheckBox(parent), boundary_);
    } else if (auto* c = dynamic_cast<ui::SpinEdit*>(&control)) {
        binding = std::make_unique<SpinBinding>(*c, new QSpinBox(parent), boundary_);
    } else if (auto* c = dynamic_cast<ui::UpDown*>(&control)) {
        binding = std::make_unique<UpDownBinding>(*c, new ArrowPair(parent), boundary_);
    } else if (auto* c = dynamic_cast<ui::SpinButton*>(&control)) {
        binding = std::make_unique<SpinButtonBinding>(*c, new ArrowPair(parent), boundary_);
    } else if (auto* c = dynamic_cast<ui::Button*>(&control)) {
        binding = std::make_unique<ButtonBinding>(*c, new QToolButton(parent), boundary_);
    } else if (auto* c = dynamic_cast<ui::TrackBar*>(&control)) {
        binding = std::make_unique<RangeBinding<QSlider>>(*c, new QSlider(parent), boundary_);
    } else if (auto* c = dynamic_cast<ui::ScrollBar*>(&control)) {
        binding = std::make_unique<RangeBinding<QScrollBar>>(*c, new QScrollBar(parent), boundary_);
    } else if (auto* c = dynamic_cast<ui::Image*>(&control)) {
        binding = std::make_unique<RepaintBinding>(*c, new ImageWidget(*c, parent, run));
    } else if (auto* c = dynamic_cast<ui::Panel*>(&control)) {
        binding = std::make_unique<RepaintBinding>(*c, new PanelWidget(*c, parent, run));
    } else if (auto* c = dynamic_cast<ui::Shape*>(&control)) {
        // widgetFor knows only controls bound earlier, so a container must be bound before the
        // shapes in it.
        QWidget* host = c->container() != nullptr ? widgetFor(*c->container()) : parent;
        binding = std::make_unique<RepaintBinding>(*c, new ShapeWidget(*c, host));
    } else {
        return nullptr;
    }
    // Taken now, because the move into bindings_ leaves binding empty.
    QWidget* widget = binding->widget();
    widget->setObjectName(toQ(control.name()));
    binding->syncIfChanged();
    bindings_.push_back(std::move(binding));
    return widget;
}

void ViewSync::syncAll() {
    for (auto& b : bindings_)
        b->syncIfChanged();
}

// Compares addresses, not names, and gives null for a control that was not bound.
QWidget* ViewSync::widgetFor(const ui::Control& control) const {
    for (const auto& b : bindings_)
        if (&b->control() == &control) return b->widget();
    return nullptr;
}

} // namespace orvello::qt
