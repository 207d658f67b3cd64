#include "app/main_window.h"

#include <utility>

namespace orvello {

void MainWindow::loadEmblem(const std::string& name) {
    // An unreadable file throws here, before anything changes: the previous
    // picture and its name stay, so a saved design names what the seal shows.
    Bitmap picture = desktop_.pictures().load(name);
    if (!name.empty()) design.emblemFile = name;
    Bitmap& emblemBitmap = design.emblemBitmap;
    emblemBitmap = std::move(picture);
    // Black-and-white thumbnail at the brightness in force now.
    const int threshold = 384 - emblemBrightnessSlider.position();
    Bitmap& thumb = emblemThumbnailImage.picture();
    const int w = emblemBitmap.width();
    const int h = emblemBitmap.height();
    int shown = 1;
    for (int x = 0; x <= 88; ++x) {
        for (int y = 0; y <= 88; ++y) {
            const int pct = (x * 88 + y) * 100 / 7832;
            if (pct != shown) {
                progress.write(Stage::PictureLoad, pct);
                shown = pct;
            }
            const bool dark = lightness(emblemBitmap.pixel(x * w / 89, y * h / 89)) < threshold;
            thumb.set(x, y, dark ? kBlack : kWhite);
        }
    }
    progress.clear();
}

void MainWindow::chooseEmblem() {
    const auto name = desktop_.dialogs().openFile(openBmpDialog.filter());
    if (name && !name->empty()) loadEmblem(*name);
}

} // namespace orvello
