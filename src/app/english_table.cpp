#include "app/english_table.h"

#include <array>

namespace orvello {

namespace {

using P = Property;

constexpr std::array<const char*, 5> kPages = {"Lines", "Lines' settings", "Center of stamp",
                                               "Form of stamp", "Creation and editing"};

constexpr std::array kTable = {
    // "Строки"
    EnglishText{"Label5", P::Caption, "Upper lines:"},
    EnglishText{"Label4", P::Caption, "No"},
    EnglishText{"Label6", P::Caption, "Text:"},
    EnglishText{"Label7", P::Caption, "Font:"},
    EnglishText{"Label8", P::Caption, "Size:"},
    EnglishText{"Label14", P::Caption, "Bottom lines:"},
    // "Параметры строк"
    EnglishText{"Label28", P::Caption, "No"},
    EnglishText{"Label29", P::Caption, "Rotation corner"},
    EnglishText{"Label30", P::Caption, "Thickness of"},
    EnglishText{"Label31", P::Caption, "underline"},
    EnglishText{"Label32", P::Caption, "Up intervals"},
    EnglishText{"Label33", P::Caption, "Down intervals"},
    EnglishText{"Label34", P::Caption, "Inversion"},
    EnglishText{"Label35", P::Caption, "Star"},
    EnglishText{"Label38", P::Caption, "Indention in line"},
    EnglishText{"Label21", P::Caption, "Language:"},
    EnglishText{"CheckBox20", P::Caption, "Autodetermination"},
    EnglishText{"UpDown14", P::Hint, "Switching \"asterisks\""},
    EnglishText{"UpDown15", P::Hint, "Switching \"asterisks\""},
    EnglishText{"UpDown16", P::Hint, "Switching \"asterisks\""},
    EnglishText{"CheckBox21", P::Caption, "Minimum indention"},
    EnglishText{"CheckBox1", P::Caption, "Partition on sides"},
    EnglishText{"CheckBox30", P::Caption, "Star in hives"},
    // "Центр печти"
    EnglishText{"Label40", P::Caption, "No"},
    EnglishText{"Label41", P::Caption, "Text:"},
    EnglishText{"Label42", P::Caption, "Font:"},
    EnglishText{"Label43", P::Caption, "Size:"},
    EnglishText{"Label46", P::Caption, "Lines:"},
    EnglishText{"Label47", P::Caption, "Indention:"},
    EnglishText{"Image7", P::Hint, "Picture for centre of stamp"},
    EnglishText{"SpeedButton14", P::Caption, "Download picture"},
    EnglishText{"Label48", P::Caption, "Brightness:"},
    EnglishText{"Label49", P::Caption, "Sizes в %:"},
    EnglishText{"Label52", P::Caption, "Center:"},
    EnglishText{"Label53", P::Caption, "on X"},
    EnglishText{"Label54", P::Caption, "on Y"},
    EnglishText{"Label55", P::Caption, "Thickness dribble:"},
    EnglishText{"CheckBox28", P::Caption, "Picture in center"},
    EnglishText{"TrackBar1", P::Hint, "Changing oo brightness of picture"},
    EnglishText{"CheckBox29", P::Caption, "Autosize"},
    // "Форма печати"
    EnglishText{"SpeedButton3", P::Hint, "Broken line(for true perverts)"},
    EnglishText{"SpeedButton4", P::Hint, "Correct polygonal figure"},
    EnglishText{"SpeedButton5", P::Hint, "Ellipse"},
    EnglishText{"SpeedButton6", P::Hint, "Circumference"},
    EnglishText{"SpeedButton7", P::Hint, "Rectangle"},
    EnglishText{"Label15", P::Caption, "Model of form:"},
    EnglishText{"Label16", P::Caption, "Size in mm:"},
    EnglishText{"Label17", P::Caption, "Size in pixel.:"},
    EnglishText{"Label18", P::Caption, "Number of sides:"},
    EnglishText{"Label19", P::Caption, "Radius X:"},
    EnglishText{"Label20", P::Caption, "Radius Y:"},
    EnglishText{"Label22", P::Caption, "Frame:"},
    EnglishText{"SpeedButton1", P::Caption, "Download"},
    EnglishText{"Label23", P::Caption, "Number of pictures:"},
    EnglishText{"Label24", P::Caption, "Thickness of frame in mm:"},
    EnglishText{"CheckBox14", P::Caption, "Proturberance"},
    EnglishText{"CheckBox15", P::Caption, "Uniformity"},
    EnglishText{"CheckBox16", P::Caption, "Distribution on side"},
    // "Создание и редактирование"
    EnglishText{"SpeedButton2", P::Caption, "Create"},
    EnglishText{"SpeedButton16", P::Caption, "Color"},
    EnglishText{"Label60", P::Caption, "Corner"},
    EnglishText{"SpeedButton17", P::Caption, "Rotate"},
    EnglishText{"Label61", P::Caption, "Editing:"},
    EnglishText{"Label62", P::Caption, "Num. of lines:"},
    EnglishText{"Label63", P::Caption, "Width:"},
    EnglishText{"SpeedButton27", P::Caption, "Smudge"},
    EnglishText{"SpeedButton28", P::Caption, "Inexactness"},
    EnglishText{"SpeedButton29", P::Caption, "Auto"},
    EnglishText{"SpeedButton30", P::Caption, "Spoil"},
    EnglishText{"Label64", P::Caption, "Location:"},
    EnglishText{"SpeedButton32", P::Caption, "Print"},
    EnglishText{"Panel1", P::Caption, "Sheet A4"},
    // The menu and the file dialogs.
    EnglishText{"N4", P::Caption, "Save stamp"},
    EnglishText{"N5", P::Caption, "Save parameters"},
    EnglishText{"N6", P::Caption, "Load parameters"},
    EnglishText{"N7", P::Caption, "Exit"},
    EnglishText{"OpenDialog1", P::Filter, "Unpacked BMP|*.bmp"},
    EnglishText{"SaveDialog1", P::Filter,
                "Unpacked BMP|*.bmp|PNG with transparent background|*.png"},
    EnglishText{"SaveDialog2", P::Filter, "File of parameters|*.o70"},
    EnglishText{"OpenDialog2", P::Filter, "File of parameters|*.o70"},
};

} // namespace

std::span<const EnglishText> englishTable() {
    return kTable;
}
std::span<const char* const> englishPageCaptions() {
    return kPages;
}

} // namespace orvello
