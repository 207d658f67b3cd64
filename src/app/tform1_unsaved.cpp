#include "app/tform1.h"
#include "platform/user_error.h"

#include <filesystem>

namespace orvello {

void TForm1::markSaved() {
    savedDesign_ = designFile();
    savedSeal_ = Image6;
}

bool TForm1::modified() {
    // The page rows count as soon as they are typed, as a save would store
    // them; a row field that holds no number yet was edited since.
    try {
        savepages();
    } catch (const UserError&) {
        return true;
    }
    return designFile() != savedDesign_ || Image6 != savedSeal_;
}

std::string TForm1::designName() const {
    if (designPath_.empty()) return said("Без имени", "Untitled");
    return std::filesystem::path(designPath_).filename().string();
}

bool TForm1::mayDiscardDesign() {
    if (!modified()) return true;
    const std::string question = EnglishUi == 1
                                     ? "Save changes to \u201C" + designName() + "\u201D?"
                                     : "Сохранить изменения в «" + designName() + "»?";
    switch (desktop_.questions().saveChanges(question)) {
    case SaveAnswer::Save:
        return N5Click();
    case SaveAnswer::Discard:
        return true;
    case SaveAnswer::Cancel:
        break;
    }
    return false;
}

} // namespace orvello
