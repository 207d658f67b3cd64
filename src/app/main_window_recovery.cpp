// A copy of a design with unsaved changes, so that a crash or a killed
// process does not take the work with it. Each window keeps its own copy
// and removes only its own; copies that no living window holds are offered
// at the next start.
#include "app/main_window.h"
#include "paramfile/orvello_codec.h"
#include "platform/user_error.h"

#include <chrono>
#include <ctime>
#include <filesystem>

namespace orvello {

namespace {
constexpr int kRecoveryDelayMs = 30'000;

// "14:32": when a copy was last written, on this machine's clock.
std::string clockTime(std::filesystem::file_time_type written) {
    const auto seconds = std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(
        std::chrono::time_point_cast<std::chrono::seconds>(written)));
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[8];
    std::strftime(text, sizeof text, "%H:%M", &local);
    return text;
}
} // namespace

void MainWindow::keepRecoveryCopy() {
    if (desktop_.recoveryFolder().empty() || recoveryCopyDue_) return;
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
    try {
        if (!recoveryCopy_) recoveryCopy_ = RecoveryFolder(desktop_.recoveryFolder()).claimNew();
        // The whole design, its finishing steps and pictures too; a picture
        // file gone meanwhile stays a name, as in the design.
        recoveryCopy_->write(writeOrvelloDesign(selfContainedDesign(MissingPicture::AsName)),
                             designPath_);
    } catch (const UserError&) {
        // The copy is a safety net behind the user's own saving: a full disk
        // or a folder that cannot be written keeps the work going, and the
        // next change tries again.
    }
}

void MainWindow::dropRecoveryCopy() {
    if (!recoveryCopy_) return;
    recoveryCopy_->remove();
    recoveryCopy_.reset();
}

void MainWindow::offerRecovery() {
    if (desktop_.recoveryFolder().empty()) return;
    // One window takes one design: the newest copy the user wants back is
    // opened, and those after it wait for the next start.
    for (OrphanCopy& orphan : RecoveryFolder(desktop_.recoveryFolder()).orphans()) {
        const std::string name = orphan.claim.designName();
        const std::string shown = std::filesystem::path(name).filename().string();
        const std::string when = clockTime(orphan.written);
        const bool english = englishUi == 1;
        const std::string changed = name.empty() ? (english ? "your seal" : "печати")
                                    : english    ? "\u201C" + shown + "\u201D"
                                                 : "«" + shown + "»";
        const std::string question = english ? "Orvello ended without saving the changes to " +
                                                   changed + " (as of " + when + "). Restore them?"
                                             : "Orvello закрылся, не сохранив изменения в " +
                                                   changed + " (на " + when + "). Восстановить их?";
        if (!desktop_.questions().restoreWork(question)) {
            orphan.claim.remove();
            continue;
        }
        SelfContainedDesign design;
        try {
            design = readCheckedDesignFile(orphan.claim.copy().string());
        } catch (const UserError& e) {
            orphan.claim.remove();
            throw UserError(std::string("The saved changes cannot be read: ") + e.what(),
                            "Сохранённые изменения не читаются: " + e.russian());
        }
        // The work comes back unsaved, under the name it had; its copy stays
        // this window's until the work is saved or given up.
        dropRecoveryCopy();
        recoveryCopy_ = std::move(orphan.claim);
        nameDesign(name);
        openDesign(design, false);
        return;
    }
}

} // namespace orvello
