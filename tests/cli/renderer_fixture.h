#pragma once

// orvello-render run as a user runs it, and designs saved by the program
// itself for it to read.
#include "app/main_window.h"
#include "platform/file_io.h"
#include "platform/numbers.h"
#include "support/fakes.h"
#include "support/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace orvello::testing {

// Stopped after ten minutes (status 124), as a renderer waiting on a pipe would
// be; the heaviest hostile designs take a few minutes under the sanitizers.
inline int runRenderer(const std::string& args) {
    const std::string command =
        std::string("env -u DISPLAY -u QT_QPA_PLATFORM LC_ALL=C LANG=C timeout 600 '") +
        ORVELLO_RENDER + "' " + args;
    return WEXITSTATUS(std::system(command.c_str()));
}

inline std::string besideAsBmp(const std::string& design) {
    return std::filesystem::path(design).replace_extension(".bmp").string();
}

inline std::string quoted(const std::string& path) {
    return "'" + path + "'";
}

// The program's services as the tests fake them, with the start design's
// pictures.
struct FakeDesktop {
    FakeDesktop() {
        images.files["rusgerb.bmp"] = Bitmap(20, 20, kBlack);
        images.files["r1.bmp"] = Bitmap(8, 4, kBlack);
    }
    MemoryImages images;
    ListedFonts fonts;
    BoxTextEngine text;
    Desktop desktop{images, fonts, text};
};

// A design saved by the program itself, with its ink recoloured, under the
// renderer's locale (numbers in the fields are written as the locale has them).
inline std::string savedDesign(const TempDir& dir, const std::string& name,
                               const std::string& upperText = "ОРВЕЛЛО",
                               const std::function<void(MainWindow&)>& change = {}) {
    struct CLocale {
        CLocale() { setDecimalSeparator('.'); }
        ~CLocale() { setDecimalSeparator(','); }
    } locale;
    FakeDesktop fake;
    MainWindow form(fake.desktop);
    form.createPage.inkRedSlider.setPosition(200);
    form.ringLinesPage.ringUpperText1Edit.setText(upperText);
    if (change) change(form);
    const std::string path = dir.file(name);
    form.writeDesignFile(path);
    return path;
}

// What the renderer wrote on standard error, sent to errors.txt.
inline std::string errorsOf(const TempDir& dir) {
    const auto bytes = readFile(dir.file("errors.txt"));
    return {bytes.begin(), bytes.end()};
}

} // namespace orvello::testing
