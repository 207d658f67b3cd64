#pragma once

#include "app/die_export.h"
#include "app/main_window.h"
#include "app/start_dialog.h"
#include "paramfile/o70_codec.h"
#include "platform/cp1251.h"
#include "platform/numbers.h"
#include "platform/user_error.h"
#include "support/fakes.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace orvello::testing {

// A design file's bytes but for the outline view's pixels, which a load
// draws once more over the stored ones.
inline std::vector<std::uint8_t> bytesBesideTheView(DesignFile design) {
    design.viewPixels.clear();
    return writeDesign(design);
}

// A main window built over in-memory pictures and fonts, under a comma locale.
class FormTest : public ::testing::Test {
protected:
    FormTest() {
        setDecimalSeparator(',');
        images.files["rusgerb.bmp"] = Bitmap(20, 20, kBlack);
        images.files["r1.bmp"] = Bitmap(8, 4, kBlack);
        images.files["banner-ru.bmp"] = Bitmap(504, 89, 0x112233);
        images.files["banner-en.bmp"] = Bitmap(504, 89, 0x445566);
        desktop.withDialogs(dialogs).withPrinter(printer).withPngEncoder(png).withEndProgram(
            [this] { ++programEnded; });
    }
    ~FormTest() override { setDecimalSeparator(','); }

    MainWindow& form() {
        if (!form_) form_ = std::make_unique<MainWindow>(desktop);
        return *form_;
    }

    MemoryImages images;
    ListedFonts fonts;
    BoxTextEngine text;
    ScriptedDialogs dialogs;
    RecordingPrinter printer;
    RecordingPng png;
    ScriptedQuestions questions; // asked only where a test provides them
    int programEnded = 0;
    Desktop desktop{images, fonts, text};

private:
    std::unique_ptr<MainWindow> form_;
};

} // namespace orvello::testing
