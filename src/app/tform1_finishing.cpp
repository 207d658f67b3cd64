/*
 * Recolours, rotates and ages the seal in Image6, and places it on the sheet for printing. The
 * effects share the ink colour, and the chord effects also share the pad direction and the random
 * source in finishing. An undoable effect calls undos before it touches the pixels, then redraws
 * the preview and clears the progress line. Sheet positions are kept in millimetres and turned
 * into panel pixels or printer dots when needed.
 */
#include "app/tform1.h"
#include "finish/ageing.h"
#include "finish/colour_rotation.h"
#include "platform/numbers.h"

#include <array>

namespace orvello {

void TForm1::movep() {
    // Three panel pixels stand for ten millimetres, with fractions dropped: 100 mm lands at pixel
    // 30.
    const int p = finishing.SheetXmm * 3 / 10;
    const int q = finishing.SheetYmm * 3 / 10;
    Shape6.setLeft(p);
    Shape6.setTop(q - 4);
    Shape7.setLeft(p - 4);
    Shape7.setTop(q);
}

void TForm1::TrackBar2Change() {
    // All three bars are read whichever one moved. The seal keeps its pixels until an effect uses
    // the new colour.
    finishing.InkColour =
        inkFromTrackBars(TrackBar2.position(), TrackBar3.position(), TrackBar4.position());
    Shape1.setBrushColour(finishing.InkColour);
    Shape6.setPenColour(finishing.InkColour);
    Shape7.setPenColour(finishing.InkColour);
}

void TForm1::SpeedButton16Click() {
    recolour(Image6, finishing.InkColour, progress);
    progress.clear();
    showimage();
}

void TForm1::SpeedButton17Click() {
    undos();
    rotateSeal(Image6, finishing.Image10, SpinEdit16.value(), finishing.InkColour, trig, progress);
    showimage();
    progress.clear();
}

// The direction pad: each button's steps towards its side of the seal.
void TForm1::wireDirectionPad() {
    struct PadButton {
        ui::Button& button;
        std::int16_t dx, dy;
    };
    const std::array<PadButton, 9> pad{{
        {SpeedButton26, -1, -1},
        {SpeedButton25, 0, -1},
        {SpeedButton24, 1, -1},
        {SpeedButton23, -1, 0},
        {SpeedButton22, 0, 0},
        {SpeedButton21, 1, 0},
        {SpeedButton20, -1, 1},
        {SpeedButton19, 0, 1},
        {SpeedButton18, 1, 1},
    }};
    for (const PadButton& b : pad)
        b.button.onClick = [this, dx = b.dx, dy = b.dy] {
            finishing.SmudgeDx = dx;
            finishing.SmudgeDy = dy;
        };
}

void TForm1::chordEffect(ChordMode mode, bool takeUndo) {
    // Skipped when the caller has already taken the snapshot; a second one would hold a
    // half-finished result.
    if (takeUndo) undos();
    const ChordSettings settings{SpinEdit18.value(), SpinEdit19.value(), finishing.SmudgeDx,
                                 finishing.SmudgeDy, mode};
    chords(Image6, contour, settings, finishing.InkColour, finishing.random, progress);
    showimage();
    progress.clear();
}

void TForm1::SpeedButton27Click() {
    chordEffect(ChordMode::Smudge, true);
}

void TForm1::SpeedButton28Click() {
    chordEffect(ChordMode::Scratch, true);
}

void TForm1::SpeedButton29Click() {
    undos();
    // A random direction for this click only: the pad keeps the user's choice.
    const std::int16_t dx = finishing.SmudgeDx;
    const std::int16_t dy = finishing.SmudgeDy;
    // A draw of 0, 1 or 2 becomes -1, 0 or 1, so both steps may be zero.
    finishing.SmudgeDx = static_cast<std::int16_t>(finishing.random.Random(3) - 1);
    finishing.SmudgeDy = static_cast<std::int16_t>(finishing.random.Random(3) - 1);
    chordEffect(ChordMode::Smudge, false);
    // The scratch runs opposite to the smudge: (1, -1) becomes (-1, 1). One click on undo takes
    // back both passes.
    finishing.SmudgeDx = static_cast<std::int16_t>(-finishing.SmudgeDx);
    finishing.SmudgeDy = static_cast<std::int16_t>(-finishing.SmudgeDy);
    chordEffect(ChordMode::Scratch, false);
    finishing.SmudgeDx = dx;
    finishing.SmudgeDy = dy;
}

void TForm1::SpeedButton30Click() {
    undos();
    hollow(Image6, SpinEdit19.value(), progress);
    showimage();
    progress.clear();
}

void TForm1::Panel1MouseUp(int x, int y) {
    // The inverse of movep, also in whole numbers: x = 30 gives 100 mm and returns to 30, while x
    // = 50 gives 166 mm and returns to 49.
    finishing.SheetXmm = x * 10 / 3;
    finishing.SheetYmm = y * 10 / 3;
    movep();
}

void TForm1::SpeedButton32Click() {
    const auto page = desktop_.printer().choose();
    if (!page) return;
    // 768 pixels make the seal, whatever the bitmap's side.
    const double pixelsPerCm = 768.0 / geometry.SealMm * 10;
    const double dotsPerCm = page->dotsPerInch / 2.54;
    // For a 40 mm seal at 600 dpi, 192 pixels and about 236.22 dots per centimetre give a side of
    // 944 dots.
    const int side = Round(767 * (dotsPerCm / pixelsPerCm));
    // The sheet position marks the seal's centre, so half the side is taken off: 100 mm is dot
    // 2362, and the left edge falls at 1890.
    const int x0 = Round(dotsPerCm / 10 * finishing.SheetXmm) - side / 2;
    const int y0 = Round(dotsPerCm / 10 * finishing.SheetYmm) - side / 2;
    desktop_.printer().printSquare(Image6, {0, 0, Image6.width(), Image6.height()}, x0, y0, side);
}

} // namespace orvello
