// The seal follows the design: every change of a control it is drawn from
// draws it again, once the event that brought the change is done.
#include "app/main_window.h"
#include "platform/user_error.h"

#include <utility>

namespace orvello {

void MainWindow::markSealInputs() {
    for (ui::Control* control : controls()) {
        const int page = control->place().page;
        if (page >= +Page::RingLines && page <= +Page::Shape) control->setFeedsSeal(true);
    }
    // The outline view repaints as the mouse moves; the outline itself
    // changes when a figure is fixed, which the shape page reports.
    shapePage.contourViewImage.setFeedsSeal(false);
    // The ink sliders choose the ink "Цвет" applies, a step of its own that
    // undo and the step list can take back, and that drawing from then on
    // uses: moving them alone leaves the seal as it is.
}

void MainWindow::sealInputChanged(ui::Control& control) {
    if (relabelling_) return;
    changedControl_ = &control;
    // Drawn as soon as the event is done; the changes that come while one
    // drawing is due join it, so typing never queues more than one.
    if (liveSealPending_) return;
    liveSealPending_ = true;
    later(0, [this] {
        liveSealPending_ = false;
        drawLiveSeal();
    });
}

std::string MainWindow::notANumberNote(const FieldError& e) const {
    const std::string caption = fieldCaption(e.field());
    std::string problem = e.what();
    ui::Control* control = find(e.field());
    const ui::Edit* edit = control != nullptr ? ui::controlAs<ui::Edit>(*control) : nullptr;
    if (englishUi == 0 && edit != nullptr) problem = "«" + edit->text() + "» — не число";
    return caption.empty() ? problem : caption + ": " + problem;
}

void MainWindow::drawLiveSeal() {
    const bool settlesLoad = std::exchange(liveSealSettlesLoad_, false);
    try {
        storeAllLinePages();
        createPage.createSeal();
    } catch (const FieldError& e) {
        // Still being typed: the last good seal stays until it is a number,
        // and the status line says which field is not one yet.
        fieldWithoutNumber_ = e.field();
        statusBar.setText(notANumberNote(e));
        return;
    }
    fieldWithoutNumber_.clear();
    // The seal a load brings counts in the design file (its ring depth and
    // letter counts), but drawing it changes nothing the user did.
    if (settlesLoad) {
        markSaved();
        settled_ = designState();
        return;
    }
    if (!restoring_) settleDesignChange();
}

} // namespace orvello
