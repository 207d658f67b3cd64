/*
 * Moves designs and finished seals between the form and the disk. The menu handlers ask for a name
 * and stop quietly when it is missing or empty; the save and load methods do the work and report
 * failures by throwing. A design passes through a DesignFile in both directions, while a seal is
 * encoded straight from Image6.
 */
#include "app/tform1.h"
#include "finish/seal_bmp.h"
#include "paramfile/o70_codec.h"
#include "platform/file_io.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace orvello {

namespace {

bool endsWithNoCase(const std::string& name, std::string_view ending) {
    // The length test comes first so the backward comparison cannot run past the start of the
    // name. Only the name is lowered, so the ending must be given in lower case: "Seal.PNG"
    // matches ".png".
    return name.size() >= ending.size() &&
           std::equal(ending.rbegin(), ending.rend(), name.rbegin(), [](char e, char n) {
               return std::tolower(static_cast<unsigned char>(n)) == e;
           });
}

std::string folderOf(const std::string& path) {
    // Made absolute first, since a bare file name has an empty parent path.
    return std::filesystem::absolute(path).parent_path().string();
}

} // namespace

void TForm1::N5Click() {
    const auto name = desktop_.dialogs().saveFile(SaveDialog2.filter());
    if (!name || name->empty()) return;
    // Always appended, even to a name that already ends in it.
    saveDesign(*name + ".o70");
}

void TForm1::N6Click() {
    const auto name = desktop_.dialogs().openFile(OpenDialog2.filter());
    if (!name || name->empty()) return;
    loadDesign(*name);
}

void TForm1::saveDesign(const std::string& path) {
    // Text still in the controls must reach the line tables before designFile collects them.
    savepages();
    writeFileAtomically(path, writeDesign(designFile()));
    desktop_.pictures().setDesignFolder(folderOf(path));
}

void TForm1::loadDesign(const std::string& path) {
    DesignFile design;
    try {
        // Reading finishes before the form is touched. Only a DesignFileError gains the path;
        // other exceptions pass through unchanged.
        design = readDesign(readFile(path));
    } catch (const DesignFileError& e) {
        throw DesignFileError("Cannot load \"" + path + "\": " + e.what());
    }
    // Set before applying, so pictures loaded from here on use the new folder.
    desktop_.pictures().setDesignFolder(folderOf(path));
    applyDesignFile(design);
}

void TForm1::N4Click() {
    const auto name = desktop_.dialogs().saveFile(SaveDialog1.filter());
    if (!name || name->empty()) return;
    saveSeal(*name);
}

void TForm1::saveSeal(const std::string& name) {
    if (endsWithNoCase(name, ".png"))
        saveTransparentPng(name);
    else
        savebmp(name);
}

void TForm1::savebmp(const std::string& name) {
    // The destructor clears the progress line even when encoding or writing throws.
    struct ClearProgress {
        ProgressSink& p;
        ~ClearProgress() { p.clear(); }
    } clearAfterwards{progress};
    const auto bytes =
        sealBmp(Image6, TrackBar2.position(), TrackBar3.position(), TrackBar4.position(), progress);
    writeFileAtomically(name, bytes);
}

void TForm1::saveTransparentPng(const std::string& name) {
    // ImagePx pixels make SealMm millimetres.
    const double pixelsPerMetre = geometry.ImagePx * 1000.0 / geometry.SealMm;
    writeFileAtomically(name,
                        desktop_.png().transparentPng(Image6, geometry.ImagePx, pixelsPerMetre));
}

} // namespace orvello
