#include "app/tform1.h"

#include <utility>

namespace orvello {

void TForm1::loadbmp(const std::string& name) {
    // An unreadable file throws here, before anything changes: the previous
    // picture and its name stay, so a saved design names what the seal shows.
    Bitmap picture = desktop_.pictures().load(name);
    if (!name.empty()) centrePicture.CentrePictureFile = name;
    Bitmap& Image8 = centrePicture.Image8;
    Image8 = std::move(picture);
    // Black-and-white thumbnail at the brightness in force now.
    const int threshold = 384 - TrackBar1.position();
    Bitmap& thumb = Image7.picture();
    const int w = Image8.width();
    const int h = Image8.height();
    int shown = 1;
    for (int x = 0; x <= 88; ++x) {
        for (int y = 0; y <= 88; ++y) {
            const int pct = (x * 88 + y) * 100 / 7832;
            if (pct != shown) {
                progress.write(Stage::PictureLoad, pct);
                shown = pct;
            }
            const bool dark = lightness(Image8.pixel(x * w / 89, y * h / 89)) < threshold;
            thumb.set(x, y, dark ? kBlack : kWhite);
        }
    }
    progress.clear();
}

void TForm1::SpeedButton14Click() {
    const auto name = desktop_.dialogs().openFile(OpenDialog1.filter());
    if (name && !name->empty()) loadbmp(*name);
}

} // namespace orvello
