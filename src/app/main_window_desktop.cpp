// The window at home on the desktop: its title, new and quick save, the
// recent designs, designs and pictures from outside, hints and help.
#include "app/help_text.h"
#include "app/main_window.h"
#include "app/print_layout.h"
#include "platform/file_io.h"
#include "platform/user_error.h"

#include <filesystem>

namespace orvello {

std::string MainWindow::windowTitle() {
    return (modified() ? "*" : "") + designName() + " — Orvello";
}

std::string MainWindow::toolTip(const ui::Control& control) const {
    const ShapePage& shape = shapePage;
    if (&control == &shape.polylineToolButton)
        return control.hint() + "\n" +
               said("Щёлкайте по вершинам в макете формы, правый щелчок заканчивает линию",
                    "Click each corner in the outline view; a right click ends the line");
    for (const ui::Control* tool : {&shape.circleToolButton, &shape.ellipseToolButton,
                                    &shape.rectangleToolButton, &shape.polygonToolButton})
        if (&control == tool)
            return control.hint() + "\n" +
                   said("Ведите мышью в макете формы и щёлкните, чтобы закрепить фигуру",
                        "Move the mouse in the outline view and click to fix the figure");
    return control.hint();
}

void MainWindow::newDesign() {
    if (!mayDiscardDesign()) return;
    designPath_.clear();
    openDesign(startDesign_, true);
}

bool MainWindow::saveOpenDesign() {
    if (designPath_.empty()) return saveDesign();
    writeDesignFile(designPath_);
    return true;
}

void MainWindow::openDesignFromOutside(const std::string& path) {
    if (!mayDiscardDesign()) return;
    readDesignFile(path);
}

void MainWindow::dropFile(const std::string& path, const ui::Control* onto) {
    if (onto == &centrePage.emblemThumbnailImage) {
        centrePage.loadEmblem(path);
    } else if (onto == &shapePage.framePreviewImage) {
        shapePage.loadFramePicture(path);
    } else if (endsWithNoCase(path, ".o70")) {
        openDesignFromOutside(path);
    } else {
        const std::string shown = std::filesystem::path(path).filename().string();
        throw UserError("\u201C" + shown +
                            "\u201D is not a design. Drop an .o70 file on the window, or a "
                            "picture on the emblem or the frame preview.",
                        "«" + shown +
                            "» — не файл параметров. Бросьте на окно файл .o70, а картинку — "
                            "на картинку центра или образец рамки.");
    }
}

void MainWindow::openRecentDesign(std::size_t i) {
    if (i >= recentDesigns.paths().size()) return;
    const std::string path = recentDesigns.paths()[i];
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        recentDesigns.forget(path);
        showRecentDesigns();
        throw FileError("\u201C" + path + "\u201D is no longer there; it is taken off the list.",
                        "Файла «" + path + "» больше нет, он убран из списка.");
    }
    openDesignFromOutside(path);
}

void MainWindow::showRecentDesigns() {
    const auto& paths = recentDesigns.paths();
    for (std::size_t i = 0; i < recentDesignActions.size(); ++i) {
        ui::MenuItem& item = *recentDesignActions[i];
        item.setVisible(i < paths.size());
        if (i < paths.size())
            item.setCaption(std::to_string(i + 1) + "  " +
                            std::filesystem::path(paths[i]).filename().string());
    }
    recentDesignsMenu.setEnabled(!paths.empty());
}

void MainWindow::showHelp() {
    desktop_.questions().showHelp(helpTitle(englishUi == 1), helpText(englishUi == 1));
}

void MainWindow::calibratePrinter() {
    Settings& settings = desktop_.settings();
    const auto measured =
        desktop_.printer().calibrate(keptPrintCorrection(settings), englishUi == 1);
    if (measured) keepPrintCorrection(settings, *measured);
}

} // namespace orvello
