// The window at home on the desktop: its title, new and quick save, the
// recent designs, designs and pictures from outside, hints and help.
#include "app/help_text.h"
#include "app/main_window.h"
#include "app/print_layout.h"
#include "paramfile/orvello_codec.h"
#include "platform/file_io.h"
#include "platform/user_error.h"

#include <filesystem>

namespace orvello {

// The star leads the name while modified() holds, so a changed design called Seal reads "*Seal —
// Orvello" and the star goes once the design counts as saved.
std::string MainWindow::windowTitle() {
    return (modified() ? "*" : "") + designName() + " — Orvello";
}

// Controls are told apart by address, not by name or caption, so this answers for the window's own
// members. The first match returns: the drawing tools keep their hint and add a line on how to
// draw, the controls in the table get its text instead of their hint, and the rest show their hint
// alone.
std::string MainWindow::toolTip(const ui::Control& control) const {
    const ShapePage& shape = shapePage;
    if (&control == &shape.polylineToolButton)
        return control.hint() + "\n" +
               said("Щёлкайте по вершинам в макете формы, правый щелчок заканчивает линию",
                    "Click each corner in the outline view; a right click ends the line");
    // These four are drawn with the same gesture, so they share one sentence; the polyline above
    // needs its own because it takes many clicks and a right click to end.
    for (const ui::Control* tool : {&shape.circleToolButton, &shape.ellipseToolButton,
                                    &shape.rectangleToolButton, &shape.polygonToolButton})
        if (&control == tool)
            return control.hint() + "\n" +
                   said("Ведите мышью в макете формы и щёлкните, чтобы закрепить фигуру",
                        "Move the mouse in the outline view and click to fix the figure");
    // Controls whose one word, or none, says too little of what they do.
    const CreatePage& c = createPage;
    // Russian stands at index 0 and English at 1, the order the table's columns need. Three pages
    // have such buttons and share the wording through these pairs.
    constexpr const char* kRowsBefore[] = {"Предыдущие три строки", "The three rows before"};
    constexpr const char* kRowsAfter[] = {"Следующие три строки", "The next three rows"};
    // Built at each call because the rows hold addresses of this window's controls; a static table
    // would keep those of the window that asked first. A new row needs the button, then the
    // Russian text, then the English.
    const struct {
        const ui::Control* button;
        const char* russian;
        const char* english;
    } words[] = {
        {&c.createButton, "Нарисовать печать заново по всем страницам",
         "Draw the seal afresh from every page"},
        {&c.zoomButton, "Показать печать в натуральную величину (1:1) или целиком",
         "Show the seal at 1:1, or the whole seal"},
        {&c.undoButton, "Отменить последнее изменение", "Undo the last change"},
        {&c.recolourButton, "Перекрасить оттиск в цвет, выбранный ползунками",
         "Recolour the imprint in the colour the sliders set"},
        {&c.rotateButton, "Повернуть оттиск на заданный угол", "Turn the imprint by the angle set"},
        {&c.smudgeButton, "Размазать краску случайными штрихами, как у сдвинутой печати",
         "Smear the ink along random strokes, as a stamp that slipped"},
        {&c.scratchButton, "Прочертить тонкие белые штрихи, как от неровной резины",
         "Draw thin white strokes, as uneven rubber leaves"},
        {&c.autoAgeButton, "Состарить оттиск: размазать краску и добавить неточности",
         "Age the imprint: smeared ink and thin white strokes"},
        {&c.hollowButton, "Выбелить середину толстых линий, как у непропечатанной печати",
         "Whiten the middle of thick strokes, as a stamp short of ink"},
        {&c.printButton, "Напечатать оттиск в натуральную величину на листе A4",
         "Print the imprint at its true size on A4"},
        {&centrePage.emblemLoadButton, "Загрузить картинку для центра печати",
         "Load the picture for the seal's centre"},
        {&shapePage.frameLoadButton, "Загрузить картинку, из которой складывается рамка",
         "Load the picture the frame is made of"},
        {&c.chordBiasNoneButton, "Штрихи без наклона", "Strokes without a lean"},
        {&c.chordBiasUpButton, "Штрихи с наклоном вверх", "Strokes leaning up"},
        {&c.chordBiasDownButton, "Штрихи с наклоном вниз", "Strokes leaning down"},
        {&c.chordBiasLeftButton, "Штрихи с наклоном влево", "Strokes leaning left"},
        {&c.chordBiasRightButton, "Штрихи с наклоном вправо", "Strokes leaning right"},
        {&c.chordBiasUpLeftButton, "Штрихи с наклоном вверх и влево",
         "Strokes leaning up and left"},
        {&c.chordBiasUpRightButton, "Штрихи с наклоном вверх и вправо",
         "Strokes leaning up and right"},
        {&c.chordBiasDownLeftButton, "Штрихи с наклоном вниз и влево",
         "Strokes leaning down and left"},
        {&c.chordBiasDownRightButton, "Штрихи с наклоном вниз и вправо",
         "Strokes leaning down and right"},
        {&ringLinesPage.ringLinesBackButton, kRowsBefore[0], kRowsBefore[1]},
        {&ringParamsPage.ringParamsBackButton, kRowsBefore[0], kRowsBefore[1]},
        {&centrePage.centreBackButton, kRowsBefore[0], kRowsBefore[1]},
        {&ringLinesPage.ringLinesForwardButton, kRowsAfter[0], kRowsAfter[1]},
        {&ringParamsPage.ringParamsForwardButton, kRowsAfter[0], kRowsAfter[1]},
        {&centrePage.centreForwardButton, kRowsAfter[0], kRowsAfter[1]},
        {&c.inkRedSlider, "Красная составляющая краски; «Цвет» перекрашивает ею оттиск",
         "The ink's red; \u201CColor\u201D recolours the imprint with it"},
        {&c.inkGreenSlider, "Зелёная составляющая краски; «Цвет» перекрашивает ею оттиск",
         "The ink's green; \u201CColor\u201D recolours the imprint with it"},
        {&c.inkBlueSlider, "Синяя составляющая краски; «Цвет» перекрашивает ею оттиск",
         "The ink's blue; \u201CColor\u201D recolours the imprint with it"},
        {&c.sheetPlacementPanel,
         "Где печать встанет на листе A4: щёлкните или двигайте стрелками (с Shift по 10 мм)",
         "Where the seal prints on the A4 sheet: click, or move it with the arrow keys (Shift: "
         "10 mm)"},
        {&c.previewImage,
         "Оттиск: колесо мыши или + и − меняют масштаб, стрелки двигают увеличенный оттиск",
         "The imprint: the mouse wheel or + and − zoom, the arrows move it when zoomed"},
    };
    // Said in place of the control's hint, not added to it, so a row has to explain the control
    // completely.
    for (const auto& w : words)
        if (&control == w.button) return said(w.russian, w.english);
    return control.hint();
}

// Asks before anything is touched: a refusal leaves the design, its path and its history as they
// were.
void MainWindow::newDesign() {
    if (!mayDiscardDesign()) return;
    // Without this the next quick save would write the new design over the file of the one just
    // left.
    designPath_.clear();
    SelfContainedDesign start;
    start.values = startDesign_;
    // Passing true makes the start design count as saved, so closing it untouched loses nothing.
    // openDesign also clears the history, so undo cannot lead back to the design given up here.
    openDesign(start, true);
}

// With no path yet, as after newDesign, the save dialog has to find one. Otherwise the design goes
// to its own file without asking for a name, though writeDesignFile may still ask about losses or
// a read-only file.
bool MainWindow::saveOpenDesign() {
    if (designPath_.empty()) return saveDesign();
    writeDesignFile(designPath_);
    return true;
}

// Dropped files and recent designs both come through here, so both ask about unsaved changes.
// readDesignFile parses the file before it changes the path or the recent list, so a file that
// cannot be parsed leaves both alone.
void MainWindow::openDesignFromOutside(const std::string& path) {
    if (!mayDiscardDesign()) return;
    readDesignFile(path);
}

// The place of the drop is looked at before the file's type: a design dropped on the emblem
// thumbnail is tried as a picture, not opened. The pointer is only compared, so null simply means
// neither picture was hit.
void MainWindow::dropFile(const std::string& path, const ui::Control* onto) {
    if (onto == &centrePage.emblemThumbnailImage) {
        centrePage.loadEmblem(path);
    } else if (onto == &shapePage.framePreviewImage) {
        shapePage.loadFramePicture(path);
    } else if (endsWithNoCase(path, ".o70") || isOrvelloFileName(path)) {
        openDesignFromOutside(path);
    } else {
        // The message shows the last part of the path only: /home/pictures/cat.jpg becomes
        // cat.jpg.
        const std::string shown = std::filesystem::path(path).filename().string();
        // Error texts go English first, then Russian, the reverse of the table in toolTip.
        throw UserError(
            "\u201C" + shown +
                "\u201D is not a design. Drop an .orvello or .o70 file on the window, or a "
                "picture on the emblem or the frame preview.",
            "«" + shown +
                "» — не файл дизайна. Бросьте на окно файл .orvello или .o70, а картинку — "
                "на картинку центра или образец рамки.");
    }
}

void MainWindow::openRecentDesign(std::size_t i) {
    // The list can be shorter than the row of menu items, so an index past its end is ignored.
    if (i >= recentDesigns.paths().size()) return;
    // A copy, since forget() changes the list while the path is still needed for the message, and
    // opening the design updates the list too.
    const std::string path = recentDesigns.paths()[i];
    // With an error code exists() does not throw; a path it cannot examine counts as absent, just
    // like a deleted file.
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        // The list and the menu are put right before the throw, which ends the function; otherwise
        // the dead entry would still be offered.
        recentDesigns.forget(path);
        showRecentDesigns();
        throw FileError("\u201C" + path + "\u201D is no longer there; it is taken off the list.",
                        "Файла «" + path + "» больше нет, он убран из списка.");
    }
    openDesignFromOutside(path);
}

// The menu has a fixed set of items, and this fits them to the list; it has to run after each
// change of the list. With two paths the first two items show, captioned "1  a.orvello" and "2
// b.orvello", and the rest are hidden. Paths beyond the last item are not shown.
void MainWindow::showRecentDesigns() {
    const auto& paths = recentDesigns.paths();
    for (std::size_t i = 0; i < recentDesignActions.size(); ++i) {
        ui::MenuItem& item = *recentDesignActions[i];
        item.setVisible(i < paths.size());
        // A hidden item keeps its old caption, as there is no path at its index to read.
        if (i < paths.size())
            item.setCaption(std::to_string(i + 1) + "  " +
                            std::filesystem::path(paths[i]).filename().string());
    }
    // An empty list greys the whole menu, which would otherwise open with nothing in it.
    recentDesignsMenu.setEnabled(!paths.empty());
}

void MainWindow::showHelp() {
    desktop_.questions().showHelp(helpTitle(englishUi == 1), helpText(englishUi == 1));
}

// The correction kept so far is handed to the calibration, and a new one is stored only when it
// returns a value. An empty result leaves the kept correction in force.
void MainWindow::calibratePrinter() {
    Settings& settings = desktop_.settings();
    const auto measured =
        desktop_.printer().calibrate(keptPrintCorrection(settings), englishUi == 1);
    if (measured) keepPrintCorrection(settings, *measured);
}

} // namespace orvello
