#include "app/tform1.h"
#include "platform/controls/field_numbers.h"
#include "platform/numbers.h"

#include <array>
#include <string>
#include <utility>

namespace orvello {

namespace {

constexpr Colour kGrey = 0x808080;

// The built-in frames: the picture r<position>.bmp and these settings.
struct FramePreset {
    bool convex;
    bool uniform;
    bool bySide;
    int thicknessTenths; // also the thickness arrows' position
    int pictures;
};

constexpr std::array<FramePreset, 4> kFramePresets{{
    {false, true, false, 10, 10},
    {false, true, false, 3, 10},
    {true, false, true, 15, 40},
    {true, false, true, 15, 40},
}};

} // namespace

void TForm1::SpeedButton1Click() {
    const auto name = desktop_.dialogs().openFile(OpenDialog1.filter());
    if (name && !name->empty()) loadbmp2(*name);
}

void TForm1::UpDown18Click() {
    const int position = UpDown18.position();
    // A picture that cannot be read throws here: the preset is not applied.
    std::string picture = "r";
    picture += std::to_string(position); // r1.bmp ... r4.bmp
    picture += ".bmp";
    loadbmp2(picture);
    const FramePreset& preset = kFramePresets[static_cast<std::size_t>(position - 1)];
    CheckBox14.setChecked(preset.convex);
    CheckBox15.setChecked(preset.uniform);
    CheckBox16.setChecked(preset.bySide);
    // "1", "0,3", "1,5": written with the locale's separator.
    Edit9.setText(numtext(preset.thicknessTenths / 10.0));
    UpDown1.setPosition(preset.thicknessTenths);
    SpinEdit10.setValue(preset.pictures);
}

// The arrows step the thickness text by 0.1 mm, never below "0"; their own
// position is not read.
void TForm1::UpDown1Click(ui::UpDownButton button) {
    const double step = button == ui::UpDownButton::Up ? 0.1 : -0.1;
    const double value = fieldNumber(Edit9) + step;
    Edit9.setText(value < 0 ? "0" : numtext(value));
}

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
