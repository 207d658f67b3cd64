#include "app/main_window.h"
#include "platform/user_error.h"

#include <filesystem>

namespace orvello {

void MainWindow::markSaved() {
    savedDesign_ = designFile();
    savedSteps_ = createPage.finishing.steps;
}

bool MainWindow::modified() {
    // The page rows count as soon as they are typed, as a save would store
    // them; a row field that holds no number yet was edited since.
    try {
        storeAllLinePages();
    } catch (const UserError&) {
        return true;
    }
    // The seal is drawn from the design and its finishing steps.
    return designFile() != savedDesign_ || createPage.finishing.steps != savedSteps_;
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
