/*
 * Brings the main form from construction to its first showing and handles its closing. The
 * constructor connects the controls' events, loads the banners, fills in the start design and
 * marks the result as saved. Pictures are loaded through startupStep, which collects failures as
 * texts so that one missing file does not stop the rest. Showing hides the start dialog and
 * translates the form if English was chosen; closing first asks whether the design may be
 * discarded.
 */
#include "app/tform1.h"

#include "app/tform2.h"
#include "design/font_list.h"
#include "platform/numbers.h"
#include "platform/raster.h"
#include "platform/user_error.h"

namespace orvello {

TForm1::TForm1(Desktop& desktop) : glyphs(desktop.text()), desktop_(desktop) {
    // Handlers are connected before FormCreate, so controls it changes can already reach them.
    wireHandlers();
    wireNumericPairs();
    wireDirectionPad();
    // The two title banners are pictures of the window itself.
    startupStep([this] { Image1.picture() = desktop_.pictures().load("banner-ru.bmp"); });
    startupStep([this] { Image12 = desktop_.pictures().load("banner-en.bmp"); });
    FormCreate();
    // Comes last, so the values written during start-up count as the saved state and not as the
    // user's changes.
    markSaved();
}

// Only UserError is caught; any other exception leaves the constructor. Steps run at once and in
// order, so the texts gather in the order of the failures.
template <class Step> void TForm1::startupStep(Step&& step) {
    try {
        step();
    } catch (const UserError& e) {
        startupFailures_.emplace_back(e.russian()); // the window starts in Russian
    }
}

void TForm1::FormCreate() {
    finishing.random.seedFromClock();
    // A missing picture is reported and start-up goes on: every later step
    // must still run, or the design would be left with zero sizes and
    // empty tables.
    startupStep([this] { loadbmp("rusgerb.bmp"); });
    lines.SpareTop = lines.ParamsTop = lines.LinesTop = 1;
    startupStep([this] { loadbmp2("r1.bmp"); });
    finishing.InkColour = kBlack;
    // Both sizes are read from the spin controls, so the geometry starts out agreeing with what
    // the page shows.
    geometry.ImagePx = static_cast<std::uint16_t>(SpinEdit8.value());
    geometry.SealMm = static_cast<std::uint16_t>(SpinEdit7.value());
    // The divisor is a floating number to keep the fraction: 600 pixels give about 4.55, where
    // whole division would give 4.
    geometry.ViewScale = geometry.ImagePx / 132.0;
    trig.initcs();
    Image2.canvas().penMode = PenMode::Copy;
    shapes_.circling(63, 63);
    contour.ContourKind = kShapeCircle;
    contour.ShapeTool = kShapeNone;
    lines.setStartValues();
    loadlines();
    loadlinesp();
    loadlinesc();
    // The two lists match the groups in wireHandlers: the first six boxes report to
    // ComboBoxChange, the last three to ComboBox8Change.
    GetFontNames(desktop_.fonts(),
                 {&ComboBox1, &ComboBox2, &ComboBox3, &ComboBox4, &ComboBox5, &ComboBox6},
                 {&ComboBox8, &ComboBox9, &ComboBox10});
    // Turns the start circle's radius of 63, as passed to circling above, into millimetres on a
    // scale of 132 to the seal's size: 40 mm gives 19.09, shown as 19.1. A change to one 63 needs
    // the other changed too.
    const std::string radius = numtext(roundTenth(geometry.SealMm * 63.0 / 132));
    Edit7.setText(radius);
    Edit8.setText(radius);
    fillRect(Image6, {0, 0, 767, 767}, kWhite);
    movep();
    // The position counts tenths: 15 is shown as 1.5. Dividing by 10.0 and not 10 keeps the
    // decimal.
    Edit25.setText(numtext(UpDown17.position() / 10.0));
    Edit34.setText(numtext(UpDown24.position() / 10.0));
}

void TForm1::show() {
    // A repeated call while visible does nothing. The flag is set before FormShow, so a nested
    // call stops here as well.
    if (visible_) return;
    visible_ = true;
    FormShow();
}

void TForm1::FormShow() {
    // The pointer is null when no start dialog is registered, and the form then simply opens.
    if (startDialog != nullptr) startDialog->hide();
    if (EnglishUi == 1) translate();
}

// Returns false when the design may not be discarded, and the program keeps running. endProgram is
// reached only after that consent.
bool TForm1::FormClose() {
    if (!mayDiscardDesign()) return false;
    desktop_.endProgram();
    return true;
}

void TForm1::N7Click() {
    // The result can be ignored: after a refusal the form just stays open.
    FormClose();
}

// Each lambda captures this, so the form must stay at its address for as long as its controls can
// raise events.
void TForm1::wireHandlers() {
    N4.onClick = [this] { N4Click(); };
    N5.onClick = [this] { (void)N5Click(); };
    N6.onClick = [this] { N6Click(); };
    N7.onClick = [this] { N7Click(); };
    TabbedNotebook1.onChange = [this](int page) { TabbedNotebook1Change(page); };

    SpeedButton2.onClick = [this] { SpeedButton2Click(); };
    SpeedButton15.onClick = [this] { SpeedButton15Click(); };
    SpeedButton31.onClick = [this] { SpeedButton31Click(); };
    ScrollBar1.onChange = [this] { ScrollBar1Change(); };
    ScrollBar2.onChange = [this] { ScrollBar2Change(); };

    SpeedButton8.onClick = [this] { SpeedButton8Click(); };
    SpeedButton9.onClick = [this] { SpeedButton9Click(); };
    SpeedButton11.onClick = [this] { SpeedButton11Click(); };
    SpeedButton10.onClick = [this] { SpeedButton10Click(); };
    SpeedButton13.onClick = [this] { SpeedButton13Click(); };
    SpeedButton12.onClick = [this] { SpeedButton12Click(); };
    // Six boxes and twelve check boxes share one handler that is not told which of them changed,
    // so it has to work from the state of the controls.
    for (ui::ComboBox* box :
         {&ComboBox1, &ComboBox2, &ComboBox3, &ComboBox4, &ComboBox5, &ComboBox6})
        box->onChange = [this] { ComboBoxChange(); };
    for (ui::CheckBox* box :
         {&CheckBox2, &CheckBox3, &CheckBox4, &CheckBox5, &CheckBox6, &CheckBox7, &CheckBox8,
          &CheckBox9, &CheckBox10, &CheckBox11, &CheckBox12, &CheckBox13})
        box->onClick = [this] { ComboBoxChange(); };
    for (ui::ComboBox* box : {&ComboBox8, &ComboBox9, &ComboBox10})
        box->onChange = [this] { ComboBox8Change(); };
    for (ui::CheckBox* box :
         {&CheckBox22, &CheckBox23, &CheckBox24, &CheckBox25, &CheckBox26, &CheckBox27})
        box->onClick = [this] { ComboBox8Change(); };
    // The button is dropped here, so these handlers cannot learn the direction from the call.
    // UpDown1 below does pass it on.
    UpDown14.onClick = [this](ui::UpDownButton) { UpDown14Click(); };
    UpDown15.onClick = [this](ui::UpDownButton) { UpDown15Click(); };
    UpDown16.onClick = [this](ui::UpDownButton) { UpDown16Click(); };

    SpeedButton1.onClick = [this] { SpeedButton1Click(); };
    for (ui::TrackBar* bar : {&TrackBar2, &TrackBar3, &TrackBar4})
        bar->onChange = [this] { TrackBar2Change(); };
    SpeedButton16.onClick = [this] { SpeedButton16Click(); };
    SpeedButton17.onClick = [this] { SpeedButton17Click(); };
    SpeedButton27.onClick = [this] { SpeedButton27Click(); };
    SpeedButton28.onClick = [this] { SpeedButton28Click(); };
    SpeedButton29.onClick = [this] { SpeedButton29Click(); };
    SpeedButton30.onClick = [this] { SpeedButton30Click(); };
    // Any mouse button acts on the panel, since the button is not passed; Image2 hands it to its
    // handler.
    Panel1.onMouseUp = [this](ui::MouseButton, int x, int y) { Panel1MouseUp(x, y); };
    SpeedButton32.onClick = [this] { SpeedButton32Click(); };
    SpeedButton14.onClick = [this] { SpeedButton14Click(); };
    UpDown18.onClick = [this](ui::UpDownButton) { UpDown18Click(); };
    UpDown1.onClick = [this](ui::UpDownButton b) { UpDown1Click(b); };

    SpeedButton3.onClick = [this] { SpeedButton3Click(); };
    SpeedButton4.onClick = [this] { SpeedButton4Click(); };
    SpeedButton5.onClick = [this] { SpeedButton5Click(); };
    SpeedButton6.onClick = [this] { SpeedButton6Click(); };
    SpeedButton7.onClick = [this] { SpeedButton7Click(); };
    SpinEdit7.onChange = [this] { SpinEdit7Change(); };
    SpinEdit8.onChange = [this] { SpinEdit8Change(); };
    SpinEdit9.onChange = [this] { SpinEdit9Change(); };
    Image2.onMouseMove = [this](int x, int y) { Image2MouseMove(x, y); };
    Image2.onMouseUp = [this](ui::MouseButton b, int x, int y) { Image2MouseUp(b, x, y); };
    // These two edits report on leaving the field and on each key, with separate handlers for each
    // event.
    Edit7.onExit = [this] { Edit7exit(); };
    Edit8.onExit = [this] { Edit8Exit(); };
    Edit7.onKeyPress = [this](char key) { Edit7KeyPress(key); };
    Edit8.onKeyPress = [this](char key) { Edit8KeyPress(key); };
    SpinButton1.onUpClick = [this] { SpinButton1UpClick(); };
    SpinButton1.onDownClick = [this] { SpinButton1DownClick(); };
    SpinButton2.onUpClick = [this] { SpinButton2UpClick(); };
    SpinButton2.onDownClick = [this] { SpinButton2DownClick(); };
}

} // namespace orvello
