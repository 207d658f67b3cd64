/*
 * Pins down when the controls run their handlers and which value they settle on when given
 * something out of range. Every test builds its own Window, so no state passes between tests. Most
 * then attach a handler, drive a control from code or as the user would, and compare the count or
 * the final value.
 */
#include "platform/controls/button_controls.h"
#include "platform/controls/surface_controls.h"
#include "platform/controls/text_controls.h"
#include "platform/controls/value_controls.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace orvello::ui {
namespace {

// The ControlRegistry base is built before the members and destroyed after them, so each control
// can be given this while the Window is still under construction.
struct Window : ControlRegistry {
    CheckBox box{this, "box", {}};
    Edit edit{this, "edit", {}};
    ComboBox combo{this, "combo", {}, "Arial"};
    UpDown stepper{this, "stepper", {}, -2, 2, 0};
    SpinEdit spin{this, "spin", {}, 1, 9, 3};
    SpinEdit freeSpin{this, "freeSpin", {}, 0, 0, 30};
    Button a{this, "a", {}, "", 1};
    Button b{this, "b", {}, "", 1};
    TabbedNotebook tabs{this, "tabs", {}, {"0", "1", "2"}};
    StatusBar status{this, "status", {}};
};

TEST(Controls, CheckBoxRunsItsClickHandlerOnlyWhenTheStateChanges) {
    Window w;
    int clicks = 0;
    w.box.onClick = [&] { ++clicks; };
    // The box starts unchecked, so this changes nothing, and neither does the second true below.
    // The first true and the click that unchecks the box make the 2.
    w.box.setChecked(false);
    w.box.setChecked(true);
    w.box.setChecked(true);
    w.box.click();
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(w.box.checked());
}

TEST(Controls, EditRunsItsChangeHandlerAfterEveryChangeOfText) {
    Window w;
    std::string seen;
    // Reading the text inside the handler shows that the new text is already in place when it
    // runs.
    w.edit.onChange = [&] { seen += w.edit.text() + ";"; };
    w.edit.setText("a");
    w.edit.setText("a");
    w.edit.setText("");
    EXPECT_EQ(seen, "a;;");
}

TEST(Controls, ComboBoxTextFromCodeRunsNothingTheUsersDoes) {
    Window w;
    int changes = 0;
    w.combo.onChange = [&] { ++changes; };
    w.combo.setText("Times");
    w.combo.userSetText("Verdana");
    EXPECT_EQ(changes, 1);
    w.combo.setSorted(true);
    for (const char* name : {"b", "C", "a"})
        w.combo.addItem(name);
    // Sorting ignores case; by byte value "C" would come before "a".
    EXPECT_EQ(w.combo.items(), (std::vector<std::string>{"a", "b", "C"}));
}

TEST(Controls, UpDownStopsAtItsEndsAndStillReportsTheClick) {
    Window w;
    int clicks = 0;
    w.stepper.onClick = [&](UpDownButton) { ++clicks; };
    // From 0 the position goes 1, 2 and then stays at 2, yet all five clicks are reported.
    for (int i = 0; i < 5; ++i)
        w.stepper.click(UpDownButton::Up);
    EXPECT_EQ(w.stepper.position(), 2);
    EXPECT_EQ(clicks, 5);
    w.stepper.setPosition(-10);
    EXPECT_EQ(w.stepper.position(), -2);
    EXPECT_EQ(clicks, 5); // from code: no handler
}

TEST(Controls, SpinEditValueReadsItsTextWithinItsLimits) {
    Window w;
    w.spin.setText("12");
    EXPECT_EQ(w.spin.value(), 9);
    w.spin.setText("x");
    // Text that is no number reads as 0, which the lower limit then raises to 1.
    EXPECT_EQ(w.spin.value(), 1);
    w.freeSpin.setText("-40");
    // Equal limits, here 0 and 0, mean no limits, so -40 stands.
    EXPECT_EQ(w.freeSpin.value(), -40);
    w.freeSpin.setText("abc");
    EXPECT_EQ(w.freeSpin.value(), 0); // not an integer reads as 0
}

TEST(Controls, GroupedButtonsKeepOneDown) {
    Window w;
    w.a.click();
    w.b.click();
    EXPECT_FALSE(w.a.down());
    EXPECT_TRUE(w.b.down());
}

TEST(Controls, TabChangeThatThrowsKeepsTheOldPage) {
    Window w;
    w.tabs.onChange = [](int page) {
        if (page == 2) throw std::runtime_error("no");
    };
    w.tabs.selectPage(1);
    // The handler's exception reaches the caller, and the page chosen before it stays.
    EXPECT_THROW(w.tabs.selectPage(2), std::runtime_error);
    EXPECT_EQ(w.tabs.pageIndex(), 1);
}

TEST(Controls, StatusBarRepaintsOnlyWhenItsTextChanges) {
    Window w;
    int repaints = 0;
    w.status.onRepaint = [&] { ++repaints; };
    w.status.setText("x");
    w.status.setText("x");
    w.status.setText("");
    EXPECT_EQ(repaints, 2);
}

TEST(Controls, RegistryFindsControlsByName) {
    Window w;
    EXPECT_EQ(w.find("spin"), &w.spin);
    EXPECT_EQ(w.find("nothing"), nullptr);
}

} // namespace
} // namespace orvello::ui
