/*
 * Connects the centre page's controls to the design: three rows of text edit a window onto the
 * centre line table, and a picture file becomes the emblem. Typed rows reach the table only when
 * they are stored, so paging stores them, moves the table's top record and then shows the new
 * ones. The emblem takes a separate path, from file or carried bytes into the design and from
 * there, scaled down to two colours, into the thumbnail.
 */
#include "app/pages/centre_page.h"

#include "app/main_window.h"

#include <utility>

namespace orvello {

CentrePage::CentrePage(MainWindow& window) : WindowPage(window) {
    emblemThumbnailImage.setHint("Картинка для центра печати");
    emblemBrightnessSlider.setHint("Изменение яркости картинки");
}

void CentrePage::bindHandlers() {
    centreBackButton.onClick = [this] { pageCentreLines(-1); };
    centreForwardButton.onClick = [this] { pageCentreLines(+1); };
    // A change in one row goes to a handler that refreshes the text fields of all three.
    for (ui::ComboBox* box : {&centreFont1Combo, &centreFont2Combo, &centreFont3Combo})
        box->onChange = [this] { onCentreFontChanged(); };
    for (ui::CheckBox* box : {&centreBold1Check, &centreItalic1Check, &centreBold2Check,
                              &centreItalic2Check, &centreBold3Check, &centreItalic3Check})
        box->onClick = [this] { onCentreFontChanged(); };
    emblemLoadButton.onClick = [this] { chooseEmblem(); };
    for (const NumericPair* pair :
         {&centreIndent1Pair, &centreIndent2Pair, &centreIndent3Pair, &emblemOffsetXPair,
          &emblemOffsetYPair, &innerRingThicknessPair})
        pair->bind();
}

// The rows hold addresses of this page's controls, in screen order from the top record down.
// Storing, showing and previewing all go through this one table, so a control swapped here changes
// all three.
CentreRows CentrePage::centreRows() {
    return {{
        {&centreNumber1Label, &centreText1Edit, &centreFont1Combo, &centreSize1Spin,
         &centreBold1Check, &centreItalic1Check, &centreIndent1Stepper, &centreIndent1Edit},
        {&centreNumber2Label, &centreText2Edit, &centreFont2Combo, &centreSize2Spin,
         &centreBold2Check, &centreItalic2Check, &centreIndent2Stepper, &centreIndent2Edit},
        {&centreNumber3Label, &centreText3Edit, &centreFont3Combo, &centreSize3Spin,
         &centreBold3Check, &centreItalic3Check, &centreIndent3Stepper, &centreIndent3Edit},
    }};
}

void CentrePage::storeCentreLineRows() {
    LineTables& lines = window_.design.lines;
    // The namespace is needed: inside the class the plain name finds this method, not the free
    // function that does the work.
    orvello::storeCentreLineRows(lines, lines.centreTop, centreRows());
}

void CentrePage::showCentreLineRows() {
    const LineTables& lines = window_.design.lines;
    orvello::showCentreLineRows(lines, lines.centreTop, centreRows());
}

void CentrePage::pageCentreLines(int step) {
    LineTables& lines = window_.design.lines;
    // Must come before the top record moves, or the typed rows would be stored in the neighbouring
    // records.
    storeCentreLineRows();
    lines.centreTop = static_cast<std::uint8_t>(pagedTop(lines.centreTop, step));
    showCentreLineRows();
}

void CentrePage::onCentreFontChanged() {
    previewCentreTexts(centreRows());
}

void CentrePage::loadEmblem(const std::string& name, std::span<const std::uint8_t> carried) {
    // An unreadable file throws here, before anything changes: the previous
    // picture and its name stay, so a saved design names what the seal shows.
    const PictureFiles& files = window_.desktop().pictures();
    Bitmap picture = carried.empty() ? files.load(name) : files.decode(carried, name);
    Design& design = window_.design;
    if (!name.empty()) design.emblemFile = name;
    // For a picture from a file the span is empty, which also clears the bytes an earlier carried
    // picture left.
    design.emblemCarried.assign(carried.begin(), carried.end());
    Bitmap& emblem = design.emblemBitmap;
    emblem = std::move(picture);
    // Black-and-white thumbnail at the brightness in force now.
    const int threshold = 384 - emblemBrightnessSlider.position();
    Bitmap& thumb = emblemThumbnailImage.picture();
    const int w = emblem.width();
    const int h = emblem.height();
    int shown = 1;
    for (int x = 0; x <= 88; ++x) {
        for (int y = 0; y <= 88; ++y) {
            // The last pixel gives (88 * 88 + 88) * 100 / 7832 = 100. The first gives 0, which
            // differs from the starting 1, so progress is reported at once and then only when the
            // percentage changes.
            const int pct = (x * 88 + y) * 100 / 7832;
            if (pct != shown) {
                window_.progress.write(Stage::PictureLoad, pct);
                shown = pct;
            }
            // Picks one source pixel for each thumbnail pixel. With a width of 178, x = 88 reads
            // column 176, so the index stays inside the picture.
            const bool dark = lightness(emblem.pixel(x * w / 89, y * h / 89)) < threshold;
            thumb.set(x, y, dark ? kBlack : kWhite);
        }
    }
    window_.progress.clear();
}

void CentrePage::chooseEmblem() {
    const auto name = window_.desktop().dialogs().openFile(window_.openBmpDialog.filter());
    if (name && !name->empty()) loadEmblem(*name);
}

} // namespace orvello
