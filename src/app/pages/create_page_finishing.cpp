#include "app/main_window.h"
#include "app/pages/create_page.h"
#include "finish/ageing.h"
#include "finish/colour_rotation.h"
#include "platform/numbers.h"

#include <array>

namespace orvello {

void CreatePage::moveSheetCross() {
    const int p = finishing.sheetXMm * 3 / 10;
    const int q = finishing.sheetYMm * 3 / 10;
    sheetCrossVerticalShape.setLeft(p);
    sheetCrossVerticalShape.setTop(q - 4);
    sheetCrossHorizontalShape.setLeft(p - 4);
    sheetCrossHorizontalShape.setTop(q);
}

void CreatePage::onInkColourChanged() {
    Design& design = window_.design;
    design.inkColour = inkFromTrackBars(inkRedSlider.position(), inkGreenSlider.position(),
                                        inkBlueSlider.position());
    inkSwatchShape.setBrushColour(design.inkColour);
    sheetCrossVerticalShape.setPenColour(design.inkColour);
    sheetCrossHorizontalShape.setPenColour(design.inkColour);
}

void CreatePage::recolourSeal() {
    recolourInk(window_.sealBitmap, window_.design.inkColour, window_.progress);
    window_.progress.clear();
    refreshPreview();
}

void CreatePage::rotateSeal() {
    keepUndoCopy();
    rotateInk(window_.sealBitmap, finishing.rotationBitmap, rotationAngleSpin.value(),
              window_.design.inkColour, window_.trig, window_.progress);
    refreshPreview();
    window_.progress.clear();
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
    for (const PadButton& b : pad)
        b.button.onClick = [this, dx = b.dx, dy = b.dy] { setChordBias(dx, dy); };
}

void CreatePage::setChordBias(std::int16_t dx, std::int16_t dy) {
    window_.design.chordBiasDx = dx;
    window_.design.chordBiasDy = dy;
}

void CreatePage::runChordEffect(ChordMode mode, bool takeUndo) {
    if (takeUndo) keepUndoCopy();
    const Design& design = window_.design;
    const ChordSettings settings{chordCountSpin.value(), ageingToleranceSpin.value(),
                                 design.chordBiasDx, design.chordBiasDy, mode};
    drawChords(window_.sealBitmap, design.contour, settings, design.inkColour, finishing.random,
               window_.progress);
    refreshPreview();
    window_.progress.clear();
}

void CreatePage::smudgeSeal() {
    runChordEffect(ChordMode::Smudge, true);
}

void CreatePage::scratchSeal() {
    runChordEffect(ChordMode::Scratch, true);
}

void CreatePage::autoAgeSeal() {
    keepUndoCopy();
    Design& design = window_.design;
    // A random direction for this click only: the pad keeps the user's choice.
    const std::int16_t dx = design.chordBiasDx;
    const std::int16_t dy = design.chordBiasDy;
    design.chordBiasDx = static_cast<std::int16_t>(finishing.random.below(3) - 1);
    design.chordBiasDy = static_cast<std::int16_t>(finishing.random.below(3) - 1);
    runChordEffect(ChordMode::Smudge, false);
    design.chordBiasDx = static_cast<std::int16_t>(-design.chordBiasDx);
    design.chordBiasDy = static_cast<std::int16_t>(-design.chordBiasDy);
    runChordEffect(ChordMode::Scratch, false);
    design.chordBiasDx = dx;
    design.chordBiasDy = dy;
}

void CreatePage::hollowSeal() {
    keepUndoCopy();
    hollowInk(window_.sealBitmap, ageingToleranceSpin.value(), window_.progress);
    refreshPreview();
    window_.progress.clear();
}

void CreatePage::onSheetPlacementMouseReleased(int x, int y) {
    finishing.sheetXMm = x * 10 / 3;
    finishing.sheetYMm = y * 10 / 3;
    moveSheetCross();
}

void CreatePage::printSeal() {
    Printer& printer = window_.desktop().printer();
    const auto page = printer.choose();
    if (!page) return;
    // 768 pixels make the seal, whatever the bitmap's side.
    const double pixelsPerCm = 768.0 / window_.design.geometry.sealMm * 10;
    const double dotsPerCm = page->dotsPerInch / 2.54;
    const int side = roundHalfEven(767 * (dotsPerCm / pixelsPerCm));
    const int x0 = roundHalfEven(dotsPerCm / 10 * finishing.sheetXMm) - side / 2;
    const int y0 = roundHalfEven(dotsPerCm / 10 * finishing.sheetYMm) - side / 2;
    const Bitmap& seal = window_.sealBitmap;
    printer.printSquare(seal, {0, 0, seal.width(), seal.height()}, x0, y0, side);
}

} // namespace orvello
