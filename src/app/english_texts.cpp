/*
 * Switches the main window to English by writing the texts of the English table onto its live
 * controls. Hints go through the common control interface, while captions and filters go through a
 * visitor, since the setter depends on the control's kind. A flag stays raised during the whole
 * pass, and the parts whose text is built at run time are refreshed last.
 */
#include "app/english_table.h"
#include "app/main_window.h"
#include "platform/raster.h"

#include <cassert>

namespace orvello {

namespace {

// Sets one row of the English table, a caption or a dialog filter, on its control.
class EnglishSetter : public ui::ControlVisitor {
public:
    // Keeps a reference, so the row must outlive the setter.
    explicit EnglishSetter(const EnglishText& row) : row_(row) {}
    using ControlVisitor::visit;
    void visit(ui::Label& c) override { caption(c); }
    void visit(ui::CheckBox& c) override { caption(c); }
    void visit(ui::Button& c) override { caption(c); }
    void visit(ui::Panel& c) override { caption(c); }
    void visit(ui::MenuItem& c) override { caption(c); }
    void visit(ui::FileDialog& c) override {
        c.setFilter(row_.text);
        applied_ = true;
    }
    [[nodiscard]] bool applied() const { return applied_; }

private:
    template <class C> void caption(C& c) {
        c.setCaption(row_.text);
        applied_ = true;
    }
    const EnglishText& row_;
    bool applied_ = false;
};

// Hints need no visitor, as setHint is called on the base control. For the rest, the control's
// kind picks the setter, not the property.
void apply(ui::Control& c, const EnglishText& row) {
    if (row.property == Property::Hint) {
        c.setHint(row.text);
        return;
    }
    EnglishSetter setter(row);
    c.accept(setter);
    assert(setter.applied() && "control without a caption or filter in the English table");
}

} // namespace

// Leaving early would keep relabelling_ raised, so the function runs straight through to the
// reset.
void MainWindow::applyEnglishTexts() {
    // New captions and hints change nothing the seal is drawn from.
    relabelling_ = true;
    copyRect(bannerImage.picture(), 0, 0, englishBannerBitmap,
             {0, 0, englishBannerBitmap.width(), englishBannerBitmap.height()}, CopyMode::Copy);
    const auto pages = englishPageCaptions();
    for (std::size_t i = 0; i < pages.size(); ++i)
        pageTabs.setCaption(static_cast<int>(i), pages[i]);
    for (const EnglishText& row : englishTable()) {
        ui::Control* c = find(row.control);
        assert(c != nullptr);
        if (c != nullptr) apply(*c, row);
    }
    showHistory();
    createPage.moveSheetCross(); // its note names millimetres
    relabelling_ = false;
}

} // namespace orvello
