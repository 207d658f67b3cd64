/*
 * Turns the seal page's buttons into finishing steps, applies them to the window's seal bitmap,
 * and places and prints the result. The ageing, rotation and recolouring handlers each take a
 * snapshot of the controls with stepFromPage and pass it to finish, which changes the bitmap,
 * appends the step to finishing.steps and records the change for undo. Removing a step works from
 * the list instead: the entry goes and the seal is drawn again. Placement is held in whole
 * millimetres, and the cross on the small sheet is derived from it.
 */
#include "app/die_export.h"
#include "app/main_window.h"
#include "app/pages/create_page.h"
#include "app/print_layout.h"
#include "finish/ageing.h"
#include "finish/colour_rotation.h"
#include "platform/numbers.h"
#include "platform/user_error.h"

#include <algorithm>
#include <array>
#include <ranges>
#include <string>
#include <vector>

namespace orvello {

namespace {

// Halved in whole numbers this gives 148, so the note changes halves once the seal's centre is at
// 149 mm or lower.
constexpr int kA4HeightMm = 297;

} // namespace

// Draws the stored placement at three panel pixels to ten millimetres, rounding down: 105 mm
// across puts p at 31. Call it after any change to sheetXMm or sheetYMm, since the cross does not
// follow them by itself.
void CreatePage::moveSheetCross() {
    const int p = finishing.sheetXMm * 3 / 10;
    const int q = finishing.sheetYMm * 3 / 10;
    sheetCrossVerticalShape.setLeft(p);
    // Each stroke is 9 pixels long, so starting it 4 before the point leaves 4 on either side and
    // the strokes cross at (p, q).
    sheetCrossVerticalShape.setTop(q - 4);
    sheetCrossHorizontalShape.setLeft(p - 4);
    sheetCrossHorizontalShape.setTop(q);
    // Where the seal's centre prints, from the sheet's top-left corner, said
    // on the half of the sheet the cross is not on.
    sheetPlacementPanel.setNote(std::to_string(finishing.sheetXMm) + " × " +
                                    std::to_string(finishing.sheetYMm) + window_.said(" мм", " mm"),
                                finishing.sheetYMm > kA4HeightMm / 2);
}

// Changes the design's ink, the swatch and the cross, but leaves the seal's pixels alone until a
// recolouring or a new Create.
void CreatePage::onInkColourChanged() {
    Design& design = window_.design;
    design.inkColour = inkFromTrackBars(inkRedSlider.position(), inkGreenSlider.position(),
                                        inkBlueSlider.position());
    inkSwatchShape.setBrushColour(design.inkColour);
    sheetCrossVerticalShape.setPenColour(design.inkColour);
    sheetCrossHorizontalShape.setPenColour(design.inkColour);
}

FinishingTools CreatePage::finishingTools() {
    return {finishing.rotationBitmap, window_.design.contour, window_.trig, window_.progress};
}

void CreatePage::finish(FinishingStep step) {
    finish(std::move(step), window_.designState());
}

// The step keeps its own copy of the generator as it stood before any number was drawn, so that
// the same step can be repeated with the same numbers. The copy must therefore be made before
// applyFinishingStep, whose returned generator serves the next step.
void CreatePage::finish(FinishingStep step, DesignState before) {
    step.random = std::make_shared<RandomSource>(finishing.random);
    finishing.random = applyFinishingStep(window_.sealBitmap, step, finishingTools());
    finishing.steps.push_back(std::move(step));
    showFinishingSteps();
    // The name is read from the list because `step` was moved into it and no longer holds usable
    // settings.
    window_.recordChange(std::move(before), stepName(finishing.steps.back()));
    refreshPreview();
    window_.progress.clear();
}

// Searches from the newest step back: after recolouring to red and then to blue it gives blue, and
// with no recolouring in the list it gives drawnInk_.
Colour CreatePage::inkInEffect() const {
    const auto last = std::ranges::find(finishing.steps | std::views::reverse,
                                        FinishingKind::Recolour, &FinishingStep::kind);
    return last != (finishing.steps | std::views::reverse).end() ? last->ink : drawnInk_;
}

// Red is the lowest byte, then green, then blue: 0x804020 sets the sliders to 32, 64 and 128.
void CreatePage::showInk(Colour ink) {
    inkRedSlider.setPosition(static_cast<int>(ink & 0xFF));
    inkGreenSlider.setPosition(static_cast<int>(ink >> 8 & 0xFF));
    inkBlueSlider.setPosition(static_cast<int>(ink >> 16 & 0xFF));
}

// The chosen ink is saved in the step first, because the sliders are about to be moved to the ink
// being replaced.
void CreatePage::recolourSeal() {
    FinishingStep step = stepFromPage(FinishingKind::Recolour);
    step.replacedInk = inkInEffect();
    // Undone, the step gives back the ink it replaced, in the sliders too.
    showInk(step.replacedInk);
    DesignState before = window_.designState();
    // The sliders return to the chosen ink once the undo state has been taken; the other order
    // would record the new ink as the old one.
    showInk(step.ink);
    finish(std::move(step), std::move(before));
}

void CreatePage::rotateSeal() {
    finish(stepFromPage(FinishingKind::Rotate));
}

// The direction pad: each button's steps towards its side of the seal.
void CreatePage::bindChordBiasPad() {
    struct PadButton {
        ui::Button& button;
        std::int16_t dx, dy;
    };
    const std::array<PadButton, 9> pad{{
        {chordBiasUpLeftButton, -1, -1},
        {chordBiasUpButton, 0, -1},
        {chordBiasUpRightButton, 1, -1},
        {chordBiasLeftButton, -1, 0},
        {chordBiasNoneButton, 0, 0},
        {chordBiasRightButton, 1, 0},
        {chordBiasDownLeftButton, -1, 1},
        {chordBiasDownButton, 0, 1},
        {chordBiasDownRightButton, 1, 1},
    }};
    // The offsets are captured by value because `pad` is gone when this method returns. Vertical
    // offsets grow downwards, so up is -1.
    for (const PadButton& b : pad)
        b.button.onClick = [this, dx = b.dx, dy = b.dy] { setChordBias(dx, dy); };
}

// Only stores the lean; the next step made by stepFromPage picks it up, and steps already in the
// list keep theirs.
void CreatePage::setChordBias(std::int16_t dx, std::int16_t dy) {
    window_.design.chordBiasDx = dx;
    window_.design.chordBiasDy = dy;
}

// Copies every setting whatever the kind, so later changes to the controls do not reach a recorded
// step. The generator and the replaced ink are filled in by finish and recolourSeal.
FinishingStep CreatePage::stepFromPage(FinishingKind kind) const {
    const Design& design = window_.design;
    FinishingStep step;
    step.kind = kind;
    step.ink = design.inkColour;
    step.chordCount = chordCountSpin.value();
    step.tolerance = ageingToleranceSpin.value();
    step.biasDx = design.chordBiasDx;
    step.biasDy = design.chordBiasDy;
    step.angleDeg = rotationAngleSpin.value();
    return step;
}

void CreatePage::smudgeSeal() {
    finish(stepFromPage(FinishingKind::Smudge));
}

void CreatePage::scratchSeal() {
    finish(stepFromPage(FinishingKind::Scratch));
}

// A random lean for this click only: the pad keeps the user's choice.
void CreatePage::autoAgeSeal() {
    finish(stepFromPage(FinishingKind::AutoAge));
}

void CreatePage::hollowSeal() {
    finish(stepFromPage(FinishingKind::Hollow));
}

void CreatePage::moveSheetPlacement(int dxMm, int dyMm) {
    // As far as a click on the panel reaches.
    const ui::Place& panel = sheetPlacementPanel.place();
    // For a panel 63 by 82 pixels the limits are 210 and 273 mm.
    finishing.sheetXMm = std::clamp(finishing.sheetXMm + dxMm, 0, panel.width * 10 / 3);
    finishing.sheetYMm = std::clamp(finishing.sheetYMm + dyMm, 0, panel.height * 10 / 3);
    moveSheetCross();
}

// The reverse of the scale in moveSheetCross. Multiplying before dividing keeps the precision: x =
// 31 gives 103 mm, while 31 / 3 * 10 would give 100.
void CreatePage::onSheetPlacementMouseReleased(int x, int y) {
    finishing.sheetXMm = x * 10 / 3;
    finishing.sheetYMm = y * 10 / 3;
    moveSheetCross();
}

// Today's layout prints its drawing painted at twice the window's
// resolution (about 1000 dpi for 40 mm), as fine as an office printer's
// dots rather than the window's pixels enlarged; the classic seal prints as
// the window shows it.
Bitmap CreatePage::sealToPrint() {
    // The export action being enabled serves as the sign that a seal has been created.
    const bool created = window_.exportSealAction.enabled();
    if (created && !window_.design.rings.classicLayout) {
        try {
            return sealMagnified(window_, 2);
        } catch (const UserError&) {
            // A seal that cannot be drawn finer prints as the window shows it.
        }
    }
    return window_.sealBitmap;
}

void CreatePage::printSeal() {
    const int sealMm = window_.design.geometry.sealMm;
    const PrintCorrection correction = keptPrintCorrection(window_.desktop().settings());
    // The size on paper comes from sealMm and not from the bitmap, so a magnified seal prints
    // finer, not larger.
    const Bitmap seal = sealToPrint();
    window_.desktop().printer().print(
        seal, {0, 0, seal.width(), seal.height()},
        [&](const PrintPage& page) {
            return sealOnPage(page, sealMm, finishing.sheetXMm, finishing.sheetYMm, correction);
        },
        window_.englishUi == 1);
}

ChangeName CreatePage::stepName(const FinishingStep& step) {
    const std::string angle = std::to_string(step.angleDeg) + "°";
    switch (step.kind) {
    case FinishingKind::Recolour:
        return {"Цвет", "Color"};
    case FinishingKind::Rotate:
        return {"Поворот " + angle, "Rotate " + angle};
    case FinishingKind::Smudge:
        return {"Размазать", "Smudge"};
    case FinishingKind::Scratch:
        return {"Неточность", "Inexactness"};
    case FinishingKind::AutoAge:
        return {"Авто", "Auto"};
    case FinishingKind::Hollow:
        break;
    }
    // Hollow leaves the switch to end here, which gives the function a return value on every path.
    return {"Испортить", "Spoil"};
}

// Rebuilds the whole list in step order, so line i stands for steps[i], the index
// removeFinishingStep expects.
void CreatePage::showFinishingSteps() {
    std::vector<std::string> lines;
    for (const FinishingStep& step : finishing.steps) {
        const ChangeName name = stepName(step);
        lines.push_back(window_.englishUi == 1 ? name.english : name.russian);
    }
    finishingStepsList.setItems(std::move(lines));
}

// `i` must be a valid index into the steps. The undo state is taken before anything changes, and
// the step is copied because erase destroys the original.
void CreatePage::removeFinishingStep(int i) {
    DesignState before = window_.designState();
    std::vector<FinishingStep>& steps = finishing.steps;
    const FinishingStep removedStep = steps[static_cast<std::size_t>(i)];
    const ChangeName removed = stepName(removedStep);
    steps.erase(steps.begin() + i);
    if (removedStep.kind == FinishingKind::Recolour) {
        // A later recolouring replaces what this one did; without one, the
        // ink this one replaced is in effect again.
        const auto later = std::ranges::find(steps.begin() + i, steps.end(),
                                             FinishingKind::Recolour, &FinishingStep::kind);
        // With black ink recoloured red and then blue, removing the red step makes the blue one
        // replace black. The search starts at `i` because erase moved the following step into that
        // place.
        if (later != steps.end())
            later->replacedInk = removedStep.replacedInk;
        else
            showInk(removedStep.replacedInk);
    }
    showFinishingSteps();
    window_.recordChange(std::move(before),
                         {"удаление «" + removed.russian + "»", "removal of " + removed.english});
    // The seal is drawn again from the design and the remaining steps, since the removed step's
    // pixels cannot simply be subtracted.
    window_.drawLiveSeal();
}

} // namespace orvello
