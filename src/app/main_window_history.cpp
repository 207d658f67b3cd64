// Undo and redo of design changes and finishing steps, as many as the
// history keeps.
#include "app/main_window.h"

#include <utility>

namespace orvello {

DesignState MainWindow::designState() {
    return {designFile(), createPage.finishing.steps, ringParamsPage.ringFloorEdit.text()};
}

void MainWindow::recordChange(DesignState before, ChangeName name) {
    history.record(std::move(before), std::move(name));
    settled_ = designState();
    typedInto_ = nullptr;
    showHistory();
    keepRecoveryCopy();
}

void MainWindow::settleDesignChange() {
    DesignState now = designState();
    if (now == settled_) return;
    const ui::Control* field =
        changedControl_ != nullptr && ui::controlAs<ui::Edit>(*changedControl_) != nullptr
            ? changedControl_
            : nullptr;
    // Typing on in one field adds to the change it began.
    if (field == nullptr || field != typedInto_ || !history.canUndo())
        history.record(std::move(settled_), field != nullptr ? typedChangeName(*field)
                                                             : ChangeName{"изменение", "change"});
    settled_ = std::move(now);
    typedInto_ = field;
    showHistory();
    keepRecoveryCopy();
}

ChangeName MainWindow::typedChangeName(const ui::Control& field) const {
    ChangeName name = controlName(field);
    if (name.russian.empty()) name = {field.name(), field.name()};
    return name;
}

void MainWindow::undoChange() {
    if (!history.canUndo()) return;
    restoreState(history.undo(designState()));
}

void MainWindow::redoChange() {
    if (!history.canRedo()) return;
    restoreState(history.redo(designState()));
}

void MainWindow::restoreState(DesignState state) {
    restoring_ = true;
    // A picture the design carries is the same picture while its name is:
    // it is not looked for among the files again.
    const auto stillCarried = [](const std::string& stateName, const std::string& name,
                                 const std::vector<std::uint8_t>& bytes) {
        return stateName == name ? bytes : std::vector<std::uint8_t>{};
    };
    const auto emblem =
        stillCarried(state.file.emblemFile, design.emblemFile, design.emblemCarried);
    const auto frame = stillCarried(state.file.framePictureFile, design.framePictureFile,
                                    design.framePictureCarried);
    applyDesignFile(state.file, emblem, frame);
    createPage.finishing.steps = std::move(state.steps);
    createPage.showFinishingSteps();
    ringParamsPage.ringFloorEdit.setText(state.floorText);
    drawLiveSeal();
    restoring_ = false;
    // Drawn, so the ring depth and letter counts the file keeps are settled too.
    settled_ = designState();
    typedInto_ = nullptr;
    showHistory();
}

void MainWindow::showHistory() {
    auto named = [this](const char* russian, const char* english, const ChangeName& change) {
        return englishUi == 1 ? english + (": " + change.english)
                              : russian + (": " + change.russian);
    };
    undoAction.setEnabled(history.canUndo());
    redoAction.setEnabled(history.canRedo());
    undoAction.setCaption(history.canUndo() ? named("Отменить", "Undo", history.nextUndo())
                                            : said("Отменить", "Undo"));
    redoAction.setCaption(history.canRedo() ? named("Повторить", "Redo", history.nextRedo())
                                            : said("Повторить", "Redo"));
    createPage.undoButton.setVisible(history.canUndo());
}

} // namespace orvello
