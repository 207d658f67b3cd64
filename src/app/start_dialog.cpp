/*
 * Shows a notice in two languages and hands over to the main window once one is chosen. The
 * constructor registers the dialog with the main window and connects the two buttons; either
 * choice stores the language, sets the main window's flag and then shows that window. The main
 * window is held by reference and used even in the destructor, so it must outlive the dialog.
 */
#include "app/start_dialog.h"

#include "app/main_window.h"

namespace orvello {

namespace {

constexpr const char* kRussianNotice =
    "Orvello — конструктор печатей и штампов.\n\n"
    "Наберите текст колец и центральных строк, выберите форму печати и рамку, "
    "нажмите «Создать» на последней вкладке. Готовую печать можно перекрасить, "
    "повернуть, «состарить», распечатать в натуральную величину и сохранить как BMP.\n\n"
    "Дизайн печати сохраняется в файл .orvello вместе с картинками; файлы .o70 "
    "открываются и сохраняются как прежде.";

constexpr const char* kEnglishNotice =
    "Orvello designs rubber seals and stamps.\n\n"
    "Type the ring and centre lines, pick an outline and a frame, then press "
    "Create on the last page. The seal can be recoloured, rotated, aged, printed "
    "at true size and saved as a BMP file.\n\n"
    "Designs are saved as .orvello files that carry their pictures; .o70 files "
    "open and save as before.";

} // namespace

StartDialog::StartDialog(MainWindow& main)
    : russianNoticeMemo(this, "russianNoticeMemo", {ui::Place::kOnWindow, 12, 12, 350, 150},
                        kRussianNotice),
      continueRussianButton(this, "continueRussianButton",
                            {ui::Place::kOnWindow, 252, 168, 110, 28}, "Продолжить"),
      noticeDividerShape(this, "noticeDividerShape", {ui::Place::kOnWindow, 8, 208, 358, 1}),
      englishNoticeMemo(this, "englishNoticeMemo", {ui::Place::kOnWindow, 12, 220, 350, 150},
                        kEnglishNotice),
      continueEnglishButton(this, "continueEnglishButton",
                            {ui::Place::kOnWindow, 252, 380, 110, 28}, "Continue"),
      main_(main) {
    main_.startDialog = this;
    continueRussianButton.onClick = [this] { continueInRussian(); };
    continueEnglishButton.onClick = [this] { continueInEnglish(); };
}

// The main window may outlive this dialog: it must not keep pointing here.
StartDialog::~StartDialog() {
    // The pointer is cleared only if it still names this dialog, so one registered later is left
    // in place.
    if (main_.startDialog == this) main_.startDialog = nullptr;
}

namespace {
// One key for writing and reading, so the choice stored here is the one englishChosenLast looks
// up.
const std::string kLanguageKey = "language";
}

void StartDialog::continueInRussian() {
    main_.desktop().settings().setText(kLanguageKey, "ru");
    // The flag is set before show(), so the window has its language when it appears.
    main_.englishUi = 0;
    main_.show();
}

void StartDialog::continueInEnglish() {
    main_.desktop().settings().setText(kLanguageKey, "en");
    main_.englishUi = 1;
    main_.show();
}

bool StartDialog::englishChosenLast() const {
    // Any stored value other than "en" counts as not English.
    return main_.desktop().settings().text(kLanguageKey) == "en";
}

// The start dialog is the application's main form: closing it ends the run.
void StartDialog::onStartDialogClosed() {
    main_.onWindowClosed();
}

} // namespace orvello
