#include "app/tform1.h"

#include <utility>

namespace orvello {

namespace {

constexpr Colour kGrey = 0x808080;

} // namespace

void TForm1::loadbmp2(const std::string& name) {
    Bitmap picture = desktop_.pictures().load(name); // throws before anything changes
    if (!name.empty()) frame.FramePictureFile = name;
    Bitmap& Image4 = frame.Image4;
    Image4 = std::move(picture);
    // Two-tone preview; row 39 falls outside the 39-pixel-high picture.
    Bitmap& preview = Image3.picture();
    const int w = Image4.width();
    const int h = Image4.height();
    for (int x = 0; x < 60; ++x)
        for (int y = 0; y < 40; ++y)
            preview.setPixel(
                x, y, lightness(Image4.pixel(x * w / 60, y * h / 40)) >= 384 ? kWhite : kGrey);
}

} // namespace orvello
