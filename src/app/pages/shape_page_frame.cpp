#include "app/main_window.h"
#include "app/pages/shape_page.h"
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

void ShapePage::chooseFramePicture() {
    const auto name = window_.desktop().dialogs().openFile(window_.openBmpDialog.filter());
    if (name && !name->empty()) loadFramePicture(*name);
}

void ShapePage::onFramePresetStepped() {
    const int position = framePresetStepper.position();
    // A picture that cannot be read throws here: the preset is not applied.
    std::string picture = "r";
    picture += std::to_string(position); // r1.bmp ... r4.bmp
    picture += ".bmp";
    loadFramePicture(picture);
    const FramePreset& preset = kFramePresets[static_cast<std::size_t>(position - 1)];
    frameOutwardCheck.setChecked(preset.convex);
    frameMitredCheck.setChecked(preset.uniform);
    frameBySideLengthCheck.setChecked(preset.bySide);
    // "1", "0,3", "1,5": written with the locale's separator.
    frameThicknessEdit.setText(formatDecimal(preset.thicknessTenths / 10.0));
    frameThicknessStepper.setPosition(preset.thicknessTenths);
    framePictureCountSpin.setValue(preset.pictures);
}

// The arrows step the thickness text by 0.1 mm, never below "0"; their own
// position is not read.
void ShapePage::onFrameThicknessStepped(ui::UpDownButton button) {
    const double step = button == ui::UpDownButton::Up ? 0.1 : -0.1;
    const double value = fieldNumber(frameThicknessEdit) + step;
    frameThicknessEdit.setText(value < 0 ? "0" : formatDecimal(value));
}

void ShapePage::loadFramePicture(const std::string& name, std::span<const std::uint8_t> carried) {
    // Throws before anything changes.
    const PictureFiles& files = window_.desktop().pictures();
    Bitmap picture = carried.empty() ? files.load(name) : files.decode(carried, name);
    Design& design = window_.design;
    if (!name.empty()) design.framePictureFile = name;
    design.framePictureCarried.assign(carried.begin(), carried.end());
    Bitmap& framePictureBitmap = design.framePictureBitmap;
    framePictureBitmap = std::move(picture);
    // Two-tone preview; row 39 falls outside the 39-pixel-high picture.
    Bitmap& preview = framePreviewImage.picture();
    const int w = framePictureBitmap.width();
    const int h = framePictureBitmap.height();
    for (int x = 0; x < 60; ++x)
        for (int y = 0; y < 40; ++y)
            preview.setPixel(x, y,
                             lightness(framePictureBitmap.pixel(x * w / 60, y * h / 40)) >= 384
                                 ? kWhite
                                 : kGrey);
}

} // namespace orvello
