/*
 * Shows the same introduction in Russian and in English and passes the choice of language on to
 * the main window. Construction registers the dialog in the main window's startDialog and
 * destruction withdraws it, so the main window must still exist when the dialog is destroyed. Each
 * button stores its language before the main window is shown, and closing the dialog is left to
 * the main window's own FormClose().
 */
#include "app/tform2.h"

#include "app/tform1.h"

namespace orvello {

namespace {

constexpr const char* kRussianNotice =
    "Orvello — конструктор печатей и штампов.\n\n"
    "Наберите текст колец и центральных строк, выберите форму печати и рамку, "
    "нажмите «Создать» на последней вкладке. Готовую печать можно перекрасить, "
    "повернуть, «состарить», распечатать в натуральную величину и сохранить как BMP.\n\n"
    "Параметры печати сохраняются в файл .o70.";

constexpr const char* kEnglishNotice =
    "Orvello designs rubber seals and stamps.\n\n"
    "Type the ring and centre lines, pick an outline and a frame, then press "
    "Create on the last page. The seal can be recoloured, rotated, aged, printed "
    "at true size and saved as a BMP file.\n\n"
    "Designs are saved as .o70 files.";

} // namespace

TForm2::TForm2(TForm1& main)
    : Memo1(this, "Memo1", {ui::Place::kOnWindow, 12, 12, 350, 150}, kRussianNotice),
      BitBtn1(this, "BitBtn1", {ui::Place::kOnWindow, 252, 168, 110, 28}, "Продолжить"),
      Shape1(this, "Shape1", {ui::Place::kOnWindow, 8, 208, 358, 1}),
      Memo2(this, "Memo2", {ui::Place::kOnWindow, 12, 220, 350, 150}, kEnglishNotice),
      BitBtn2(this, "BitBtn2", {ui::Place::kOnWindow, 252, 380, 110, 28}, "Continue"), main_(main) {
    main_.startDialog = this;
    BitBtn1.onClick = [this] { BitBtn1Click(); };
    BitBtn2.onClick = [this] { BitBtn2Click(); };
}

// The main window may outlive this dialog: it must not keep pointing here.
TForm2::~TForm2() {
    // The test protects a later dialog: if another one has taken over startDialog, destroying this
    // one leaves that pointer alone.
    if (main_.startDialog == this) main_.startDialog = nullptr;
}

void TForm2::BitBtn1Click() {
    // Set before show(), so that the window already has its language when it appears.
    main_.EnglishUi = 0;
    main_.show();
}

void TForm2::BitBtn2Click() {
    main_.EnglishUi = 1;
    main_.show();
}

// The start dialog is the application's main form: closing it ends the run.
void TForm2::FormClose() {
    main_.FormClose();
}

} // namespace orvello
