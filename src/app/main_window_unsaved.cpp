#include "app/main_window.h"
#include "platform/user_error.h"

#include <array>
#include <filesystem>
#include <tuple>
#include <utility>

namespace orvello {

void MainWindow::markSaved() {
    savedDesign_ = designAsSet();
    savedSteps_ = createPage.finishing.steps;
    savedFloorText_ = ringParamsPage.ringFloorEdit.text();
}

DesignFile MainWindow::designAsSet() {
    // What drawing the seal leaves in the file (the ring depth, the letters
    // placed, the outline's wrapped ends) follows from the rest, and so does
    // the outline view's picture, which a load or an undo draws once more
    // with its centre mark: none of it is a change of the user's.
    ContourState& contour = design.contour;
    const int last = contour.vertexCount + 1;
    struct PutBack {
        MainWindow& form;
        RenderOutcome drawn;
        std::array<std::int32_t, 4> ends;
        int last;
        ~PutBack() {
            ContourState& c = form.design.contour;
            form.lastRender = drawn;
            std::tie(c.vertexX[0], c.vertexY[0], c.vertexX[last], c.vertexY[last]) =
                std::tuple(ends[0], ends[1], ends[2], ends[3]);
        }
    } putBack{*this,
              std::exchange(lastRender, RenderOutcome{}),
              {std::exchange(contour.vertexX[0], 0), std::exchange(contour.vertexY[0], 0),
               std::exchange(contour.vertexX[last], 0), std::exchange(contour.vertexY[last], 0)},
              last};
    DesignFile set = designFile();
    set.viewPixels.clear();
    return set;
}

bool MainWindow::modified() {
    if (restoredUnsaved_) return true;
    // The page rows count as soon as they are typed, as a save would store
    // them; a row field that holds no number yet was edited since.
    try {
        storeAllLinePages();
    } catch (const UserError&) {
        return true;
    }
    // The seal is drawn from the design and its finishing steps.
    return designAsSet() != savedDesign_ || createPage.finishing.steps != savedSteps_ ||
           ringParamsPage.ringFloorEdit.text() != savedFloorText_;
}

std::string MainWindow::designName() const {
    if (designPath_.empty()) return said("Без имени", "Untitled");
    return std::filesystem::path(designPath_).filename().string();
}

bool MainWindow::mayDiscardDesign() {
    if (!modified()) return true;
    const std::string question = englishUi == 1
                                     ? "Save changes to \u201C" + designName() + "\u201D?"
                                     : "Сохранить изменения в «" + designName() + "»?";
    switch (desktop_.questions().saveChanges(question)) {
    case SaveAnswer::Save:
        return saveDesign();
    case SaveAnswer::Discard:
        dropRecoveryCopy();
        return true;
    case SaveAnswer::Cancel:
        break;
    }
    return false;
}

} // namespace orvello
