// Writes a gallery of designs that covers the drawing features, each as a
// design file, its seal, and for some the seal aged with a fixed seed:
// orvello_gallery OUTDIR [POLYLINE.o70]. Two builds' galleries compared file
// by file show whether a change moved a pixel or a byte.
#include "app/tform1.h"
#include "platform/qt/services/qt_convert.h"
#include "platform/qt/services/qt_font_catalog.h"
#include "platform/qt/services/qt_image_reader.h"
#include "platform/qt/services/qt_text_engine.h"
#include "platform/qt/services/startup.h"

#include <QGuiApplication>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using orvello::TForm1;

struct Entry {
    const char* name;
    std::function<void(TForm1&)> shape;
    bool aged = false;
};

void drag(TForm1& f, orvello::ui::Button& tool, int x, int y) {
    tool.click();
    f.Image2.mouseMove(x, y);
    f.Image2.mouseUp(orvello::ui::MouseButton::Left, x, y);
}

void twoTexts(TForm1& f) {
    f.Edit1.setText("ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ «РОМАШКА И ПАРТНЁРЫ»");
    f.Edit4.setText("* МОСКВА *");
}

void secondRing(TForm1& f, bool inverted) {
    f.Edit2.setText("ИНН 7701234567");
    f.Edit5.setText("ОГРН 1027700132195");
    f.CheckBox18.setChecked(inverted);
}

void framePreset(TForm1& f, int preset) {
    f.UpDown18.setPosition(preset);
    f.UpDown18Click();
}

std::vector<Entry> gallery(const std::string& polyline) {
    return {
        {"start", [](TForm1&) {}, true},
        {"long-upper-moscow", twoTexts},
        {"ellipse", [](TForm1& f) { drag(f, f.SpeedButton5, 110, 90); }},
        {"rectangle", [](TForm1& f) { drag(f, f.SpeedButton7, 115, 95); }, true},
        {"triangle",
         [](TForm1& f) {
             f.SpinEdit9.setValue(3);
             drag(f, f.SpeedButton4, 120, 66);
         }},
        {"hexagon",
         [](TForm1& f) {
             f.SpinEdit9.setValue(6);
             drag(f, f.SpeedButton4, 120, 66);
             twoTexts(f);
         }},
        {"sixteen-gon",
         [](TForm1& f) {
             f.SpinEdit9.setValue(16);
             drag(f, f.SpeedButton4, 120, 66);
         }},
        {"polyline-gap", [polyline](TForm1& f) { f.loadDesign(polyline); }},
        {"preset-1", [](TForm1& f) { framePreset(f, 1); }},
        {"preset-2", [](TForm1& f) { framePreset(f, 2); }},
        {"preset-3", [](TForm1& f) { framePreset(f, 3); }},
        {"preset-4", [](TForm1& f) { framePreset(f, 4); }, true},
        {"two-rings-inverted",
         [](TForm1& f) {
             twoTexts(f);
             secondRing(f, true);
         }},
        {"three-rings-underline",
         [](TForm1& f) {
             twoTexts(f);
             secondRing(f, false);
             f.Edit14.setText("0,5");
             f.Edit3.setText("ОТДЕЛ КАДРОВ");
             f.CheckBox19.setChecked(true);
         }},
        {"rectangle-split-stars",
         [](TForm1& f) {
             drag(f, f.SpeedButton7, 115, 95);
             f.CheckBox1.setChecked(true);
             f.CheckBox30.setChecked(true);
             twoTexts(f);
         }},
        {"hexagon-split",
         [](TForm1& f) {
             f.SpinEdit9.setValue(6);
             drag(f, f.SpeedButton4, 120, 66);
             f.CheckBox1.setChecked(true);
             f.CheckBox30.setChecked(false);
             twoTexts(f);
         }},
        {"no-emblem", [](TForm1& f) { f.CheckBox28.setChecked(false); }},
        {"emblem-scaled",
         [](TForm1& f) {
             f.CheckBox29.setChecked(false);
             f.SpinEdit14.setValue(50);
             f.SpinEdit15.setValue(70);
             f.Edit32.setText("1,5");
             f.Edit33.setText("-2");
             f.TrackBar1.setPosition(-100);
         }},
        {"convex-frame",
         [](TForm1& f) {
             f.CheckBox14.setChecked(true);
             f.Edit9.setText("2");
         }},
        {"no-frame", [](TForm1& f) { f.Edit9.setText("0"); }},
        {"sixty-mm",
         [](TForm1& f) {
             f.SpinEdit7.setValue(60);
             twoTexts(f);
         }},
        {"no-auto-distribution",
         [](TForm1& f) {
             f.CheckBox20.setChecked(false);
             twoTexts(f);
         }},
        {"min-band-height",
         [](TForm1& f) {
             f.CheckBox21.setChecked(true);
             f.SpinEdit4.setValue(18);
             twoTexts(f);
         }},
        {"letter-spacing",
         [](TForm1& f) {
             f.Edit25.setText("3");
             f.Edit1.setText("СЛУЖБА");
         }},
        {"centre-lines",
         [](TForm1& f) {
             f.Edit26.setText("ДЛЯ");
             f.Edit27.setText("ДОКУМЕНТОВ");
             f.Edit28.setText("№ 1");
             f.CheckBox22.setChecked(true);
             f.CheckBox25.setChecked(true);
             f.SpinEdit12.setValue(20);
             f.Edit30.setText("2");
             f.CheckBox28.setChecked(false);
         }},
        {"ring-angle",
         [](TForm1& f) {
             f.Edit10.setText("45");
             twoTexts(f);
         }},
        {"stars",
         [](TForm1& f) {
             f.UpDown14.setPosition(5);
             f.UpDown14Click();
             twoTexts(f);
         }},
        {"red-ink",
         [](TForm1& f) {
             f.TrackBar2.setPosition(200);
             f.TrackBar4.setPosition(40);
         },
         true},
        {"ellipse-preset-3",
         [](TForm1& f) {
             drag(f, f.SpeedButton5, 120, 85);
             framePreset(f, 3);
             twoTexts(f);
         }},
        {"rectangle-by-side",
         [](TForm1& f) {
             drag(f, f.SpeedButton7, 110, 100);
             f.CheckBox15.setChecked(false);
             f.CheckBox16.setChecked(true);
             f.SpinEdit10.setValue(25);
         }},
    };
}

// Every finishing step once, in a fixed order, from a fixed seed.
void age(TForm1& f) {
    f.finishing.random.seed(20261213);
    f.SpeedButton21.click();
    f.SpeedButton27Click();
    f.SpeedButton28Click();
    f.SpeedButton29Click();
    f.SpeedButton30Click();
    f.SpinEdit16.setValue(17);
    f.SpeedButton17Click();
    f.SpeedButton16Click();
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    orvello::qt::applyLocale();
    if (argc < 2) {
        std::fprintf(stderr, "Usage: orvello_gallery OUTDIR [POLYLINE.o70]\n");
        return 2;
    }
    const std::filesystem::path out(argv[1]);
    std::filesystem::create_directories(out);
    const std::string polyline = argc > 2 ? argv[2] : "tests/data/designs/polyline-gap.o70";

    orvello::qt::QtImageReader images;
    orvello::qt::QtFontCatalog fonts;
    orvello::qt::QtTextEngine text;
    orvello::Desktop desktop{images, fonts, text,
                             orvello::qt::fromQ(orvello::qt::defaultDataFolder())};
    int number = 0;
    for (const Entry& entry : gallery(polyline)) {
        char prefix[16];
        std::snprintf(prefix, sizeof prefix, "%02d-", ++number);
        const std::string base = (out / (prefix + std::string(entry.name))).string();
        auto form = std::make_unique<TForm1>(desktop);
        entry.shape(*form);
        form->savepages();
        form->SpeedButton2Click();
        form->saveDesign(base + ".o70");
        form->savebmp(base + ".bmp");
        if (entry.aged) {
            age(*form);
            form->savebmp(base + "-aged.bmp");
        }
    }
    std::printf("%d designs in %s\n", number, out.string().c_str());
    return 0;
}
