#include "app/main_window_controls.h"

namespace orvello {

MainWindowControls::MainWindowControls() {
    // The menu keeps its places: saving the seal waits for the first Create.
    N4.setEnabled(false);
    // Shown only when a tool, Create or a finishing step asks for them.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &Label21, &CheckBox1, &CheckBox30, &Label17, &SpinEdit8, &Label18, &SpinEdit9,
             &CheckBox15, &CheckBox16, &SpeedButton15, &SpeedButton31, &ScrollBar1, &ScrollBar2})
        c->setVisible(false);

    for (ui::Edit* star : {&Edit22, &Edit23, &Edit24}) {
        star->setReadOnly(true);
        star->setFont({"Symbol", false, false});
    }
    for (ui::UpDown* stepper : {&UpDown14, &UpDown15, &UpDown16})
        stepper->setHint("Переключение \"звёздочек\"");
    Image7.setHint("Картинка для центра печати");
    TrackBar1.setHint("Изменение яркости картинки");
    SpeedButton3.setHint("Ломанная линия(для истинных извращенцев)");
    SpeedButton4.setHint("Правильный многоугольник");
    SpeedButton5.setHint("Эллипс");
    SpeedButton6.setHint("Окружность");
    SpeedButton7.setHint("Прямоугольник");

    SpeedButton22.setDown(true);
    Shape1.setBrushColour(kBlack);
    Shape6.setContainer(&Panel1);
    Shape7.setContainer(&Panel1);
}

} // namespace orvello
