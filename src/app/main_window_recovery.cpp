// A copy of a design with unsaved changes, so that a crash or a killed
// process does not take the work with it.
#include "app/main_window.h"
#include "paramfile/o70_codec.h"
#include "platform/file_io.h"
#include "platform/user_error.h"

#include <filesystem>

namespace orvello {

namespace {
constexpr int kRecoveryDelayMs = 30'000;
}

void MainWindow::keepRecoveryCopy() {
    if (desktop_.recoveryFile().empty() || recoveryCopyDue_) return;
    recoveryCopyDue_ = true;
    later(kRecoveryDelayMs, [this] {
        recoveryCopyDue_ = false;
        writeRecoveryCopy();
    });
}

void MainWindow::writeRecoveryCopy() {
    if (!modified()) {
        dropRecoveryCopy();
        return;
    }
    const std::filesystem::path path = desktop_.recoveryFile();
    try {
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        writeFileAtomically(path.string(), writeDesign(designFile()));
    } catch (const UserError&) {
        // The copy is a safety net behind the user's own saving: a full disk
        // or a folder that cannot be written keeps the work going, and the
        // next change tries again.
    }
}

void MainWindow::dropRecoveryCopy() {
    if (desktop_.recoveryFile().empty()) return;
    std::error_code error;
    std::filesystem::remove(desktop_.recoveryFile(), error);
}

void MainWindow::offerRecovery() {
    const std::string& path = desktop_.recoveryFile();
    std::error_code error;
    if (path.empty() || !std::filesystem::exists(path, error)) return;
    if (!desktop_.questions().restoreWork(
            said("Orvello закрылся, не сохранив изменения в печати. Восстановить их?",
                 "Orvello ended without saving the changes to your seal. Restore them?"))) {
        dropRecoveryCopy();
        return;
    }
    DesignFile design;
    try {
        design = readCheckedDesign(path);
    } catch (const UserError& e) {
        dropRecoveryCopy();
        throw UserError(std::string("The saved changes cannot be read: ") + e.what(),
                        "Сохранённые изменения не читаются: " + e.russian());
    }
    // The work comes back as it was: unsaved, under no name.
    designPath_.clear();
    openDesign(design, false);
}

} // namespace orvello
