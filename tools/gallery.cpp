// Writes a gallery of designs that covers the drawing features, each as a
// design file, its seal, and for some the seal aged with a fixed seed, all
// in the classic layout; then each again in today's layout (NAME-today.*),
// and contact sheets of the two side by side (sheet-N.png):
// orvello_gallery OUTDIR [POLYLINE.o70]. Two builds' galleries compared file
// by file show whether a change moved a pixel or a byte.
#include "app/die_export.h"
#include "app/main_window.h"
#include "contact_sheet.h"
#include "platform/qt/services/qt_convert.h"
#include "platform/qt/services/qt_font_catalog.h"
#include "platform/qt/services/qt_image_reader.h"
#include "platform/qt/services/qt_text_engine.h"
#include "platform/qt/services/startup.h"
#include "platform/raster.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRadialGradient>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using orvello::MainWindow;

// The name becomes part of the output file names. The shape runs on a new window once per layout,
// so it must set up what it needs itself and must not count on an earlier entry. The aged flag
// adds a file for the classic layout only.
struct Entry {
    const char* name;
    std::function<void(MainWindow&)> shape;
    bool aged = false;
};

// Plays a drawing gesture through the page's own handlers: pick the tool, move, then release the
// left button at the same point. No press is sent. The coordinates are those of the contour view,
// not of the seal.
void drag(MainWindow& f, orvello::ui::Button& tool, int x, int y) {
    tool.click();
    f.shapePage.contourViewImage.mouseMove(x, y);
    f.shapePage.contourViewImage.mouseUp(orvello::ui::MouseButton::Left, x, y);
}

// Overwrites both texts of the first ring, so an entry that wants one of them different has to
// change it after this call, as upper-alone does.
void twoTexts(MainWindow& f) {
    f.ringLinesPage.ringUpperText1Edit.setText(
        "ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ «РОМАШКА И ПАРТНЁРЫ»");
    f.ringLinesPage.ringLowerText1Edit.setText("* МОСКВА *");
}

// The side count goes in before the gesture, so it is already in place when the outline is drawn.
void polygon(MainWindow& f, int sides) {
    f.shapePage.polygonSidesSpin.setValue(sides);
    drag(f, f.shapePage.polygonToolButton, 120, 66);
}

void ringTexts(MainWindow& f, const char* upper, const char* lower) {
    f.ringLinesPage.ringUpperText1Edit.setText(upper);
    f.ringLinesPage.ringLowerText1Edit.setText(lower);
}

void secondRing(MainWindow& f, bool inverted) {
    f.ringLinesPage.ringUpperText2Edit.setText("ИНН 7701234567");
    f.ringLinesPage.ringLowerText2Edit.setText("ОГРН 1027700132195");
    f.ringParamsPage.ringInverted2Check.setChecked(inverted);
}

// Setting the stepper is followed by a direct call to its handler, so the preset is applied at
// once; the stars entry does the same with its own stepper.
void framePreset(MainWindow& f, int preset) {
    f.shapePage.framePresetStepper.setPosition(preset);
    f.shapePage.onFramePresetStepped();
}

void centreLines(MainWindow& f) {
    f.centrePage.centreText1Edit.setText("ДЛЯ");
    f.centrePage.centreText2Edit.setText("ДОКУМЕНТОВ");
    f.centrePage.centreText3Edit.setText("№ 1");
}

// A photograph's worth of greys: a lit sphere on a white ground.
std::string writePhoto(const std::filesystem::path& out) {
    QImage photo(160, 160, QImage::Format_RGB32);
    photo.fill(Qt::white);
    QPainter p(&photo);
    // The light sits up and left of the disc's centre at (80, 80), about 32 pixels away. The far
    // rim is therefore some 102 pixels from the light, beyond the gradient's radius of 90, and
    // stays at the darkest grey, 20.
    QRadialGradient light(QPointF(60, 55), 90);
    light.setColorAt(0, QColor(235, 235, 235));
    light.setColorAt(1, QColor(20, 20, 20));
    p.setBrush(light);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(10, 10, 140, 140));
    // Painting is finished before the image is written out.
    p.end();
    const std::string name = (out / "photo.bmp").string();
    photo.save(QString::fromStdString(name));
    return name;
}

// The order of this list is part of the output: main numbers the files by position, so an entry
// put in the middle renames those after it and a comparison by file name no longer lines up. A new
// entry at the end leaves the others' names alone.
std::vector<Entry> gallery(const std::string& polyline, const std::string& photo) {
    // The lambdas that need a path capture it by value. They outlive this call, and the photo's
    // name is a temporary in main that may be gone before the first shape runs.
    return {
        {"start", [](MainWindow&) {}, true},
        {"long-upper-moscow", twoTexts},
        {"ellipse", [](MainWindow& f) { drag(f, f.shapePage.ellipseToolButton, 110, 90); }},
        {"rectangle", [](MainWindow& f) { drag(f, f.shapePage.rectangleToolButton, 115, 95); },
         true},
        {"triangle", [](MainWindow& f) { polygon(f, 3); }},
        {"hexagon",
         [](MainWindow& f) {
             // The outline comes first and the texts after it, as in the other entries that
             // combine the two.
             polygon(f, 6);
             twoTexts(f);
         }},
        {"sixteen-gon", [](MainWindow& f) { polygon(f, 16); }},
        {"polyline-gap", [polyline](MainWindow& f) { f.readDesignFile(polyline); }},
        {"preset-1", [](MainWindow& f) { framePreset(f, 1); }},
        {"preset-2", [](MainWindow& f) { framePreset(f, 2); }},
        {"preset-3", [](MainWindow& f) { framePreset(f, 3); }},
        {"preset-4", [](MainWindow& f) { framePreset(f, 4); }, true},
        {"two-rings-inverted",
         [](MainWindow& f) {
             twoTexts(f);
             secondRing(f, true);
         }},
        {"three-rings-underline",
         [](MainWindow& f) {
             twoTexts(f);
             secondRing(f, false);
             // Numbers typed into edit fields are written with a decimal comma, as a user would
             // enter them.
             f.ringParamsPage.ringUnderline2Edit.setText("0,5");
             f.ringLinesPage.ringUpperText3Edit.setText("ОТДЕЛ КАДРОВ");
             f.ringParamsPage.ringInverted3Check.setChecked(true);
         }},
        {"rectangle-split-stars",
         [](MainWindow& f) {
             drag(f, f.shapePage.rectangleToolButton, 115, 95);
             f.ringParamsPage.ringSplitBySidesCheck.setChecked(true);
             f.ringParamsPage.ringCornerStarsCheck.setChecked(true);
             twoTexts(f);
         }},
        {"hexagon-split",
         [](MainWindow& f) {
             // The counterpart of the rectangle above: split by sides again, but with the corner
             // stars explicitly off.
             polygon(f, 6);
             f.ringParamsPage.ringSplitBySidesCheck.setChecked(true);
             f.ringParamsPage.ringCornerStarsCheck.setChecked(false);
             twoTexts(f);
         }},
        {"no-emblem", [](MainWindow& f) { f.centrePage.emblemEnabledCheck.setChecked(false); }},
        {"emblem-scaled",
         [](MainWindow& f) {
             f.centrePage.emblemAutosizeCheck.setChecked(false);
             // The two scales differ, and so do the signs of the offsets below, so mixing up the
             // axes would show in the picture.
             f.centrePage.emblemScaleXSpin.setValue(50);
             f.centrePage.emblemScaleYSpin.setValue(70);
             f.centrePage.emblemOffsetXEdit.setText("1,5");
             f.centrePage.emblemOffsetYEdit.setText("-2");
             f.centrePage.emblemBrightnessSlider.setPosition(-100);
         }},
        {"convex-frame",
         [](MainWindow& f) {
             f.shapePage.frameOutwardCheck.setChecked(true);
             f.shapePage.frameThicknessEdit.setText("2");
         }},
        {"no-frame", [](MainWindow& f) { f.shapePage.frameThicknessEdit.setText("0"); }},
        {"sixty-mm",
         [](MainWindow& f) {
             f.shapePage.sealSizeMmSpin.setValue(60);
             twoTexts(f);
         }},
        {"no-auto-distribution",
         [](MainWindow& f) {
             f.ringParamsPage.ringAutoDistributeCheck.setChecked(false);
             twoTexts(f);
         }},
        {"min-band-height",
         [](MainWindow& f) {
             f.ringParamsPage.ringMinBandHeightCheck.setChecked(true);
             // Only the lower text gets a set size; the upper one keeps what a new window gives
             // it.
             f.ringLinesPage.ringLowerSize1Spin.setValue(18);
             twoTexts(f);
         }},
        {"letter-spacing",
         [](MainWindow& f) {
             f.ringParamsPage.ringLetterSpacingEdit.setText("3");
             // A single short word leaves room on the ring for the wide spacing to show. The lower
             // text is left as the new window has it.
             f.ringLinesPage.ringUpperText1Edit.setText("СЛУЖБА");
         }},
        {"centre-lines",
         [](MainWindow& f) {
             f.centrePage.centreText1Edit.setText("ДЛЯ");
             f.centrePage.centreText2Edit.setText("ДОКУМЕНТОВ");
             f.centrePage.centreText3Edit.setText("№ 1");
             // Each line is styled differently: the first is bold, the second italic with its own
             // size and indent, and the third stays plain for comparison.
             f.centrePage.centreBold1Check.setChecked(true);
             f.centrePage.centreItalic2Check.setChecked(true);
             f.centrePage.centreSize2Spin.setValue(20);
             f.centrePage.centreIndent2Edit.setText("2");
             f.centrePage.emblemEnabledCheck.setChecked(false);
         }},
        {"ring-angle",
         [](MainWindow& f) {
             f.ringParamsPage.ringAngle1Edit.setText("45");
             twoTexts(f);
         }},
        {"stars",
         [](MainWindow& f) {
             // The argument 1 names the ring whose star stepper has just been moved.
             f.ringParamsPage.ringStar1Stepper.setPosition(5);
             f.ringParamsPage.onRingStarStepped(1);
             twoTexts(f);
         }},
        {"red-ink",
         [](MainWindow& f) {
             f.createPage.inkRedSlider.setPosition(200);
             f.createPage.inkBlueSlider.setPosition(40);
         },
         true},
        {"ellipse-preset-3",
         [](MainWindow& f) {
             // The preset is applied after the gesture, so it works on the ellipse and not on the
             // outline a new window starts with.
             drag(f, f.shapePage.ellipseToolButton, 120, 85);
             framePreset(f, 3);
             twoTexts(f);
         }},
        {"rectangle-by-side",
         [](MainWindow& f) {
             drag(f, f.shapePage.rectangleToolButton, 110, 100);
             f.shapePage.frameMitredCheck.setChecked(false);
             f.shapePage.frameBySideLengthCheck.setChecked(true);
             f.shapePage.framePictureCountSpin.setValue(25);
         }},
        {"upper-alone",
         [](MainWindow& f) {
             twoTexts(f);
             // Clearing after twoTexts leaves the long upper text alone on the ring.
             f.ringLinesPage.ringLowerText1Edit.setText("");
         }},
        {"lower-alone",
         [](MainWindow& f) {
             // The upper text is emptied explicitly, so the result does not depend on what a new
             // window holds there.
             f.ringLinesPage.ringUpperText1Edit.setText("");
             f.ringLinesPage.ringLowerText1Edit.setText("* МОСКВА *");
         }},
        {"ellipse-tall",
         [](MainWindow& f) {
             drag(f, f.shapePage.ellipseToolButton, 94, 118);
             twoTexts(f);
         }},
        {"rectangle-long-texts",
         [](MainWindow& f) {
             drag(f, f.shapePage.rectangleToolButton, 118, 104);
             twoTexts(f);
         }},
        {"emblem-with-lines", centreLines},
        {"emblem-behind-lines",
         [](MainWindow& f) {
             centreLines(f);
             // The three lines share one large size, which sets this entry apart from
             // emblem-with-lines, where the same texts keep their usual sizes.
             f.centrePage.centreSize1Spin.setValue(90);
             f.centrePage.centreSize2Spin.setValue(90);
             f.centrePage.centreSize3Spin.setValue(90);
         }},
        {"photo-halftone",
         [photo](MainWindow& f) {
             // The picture is loaded before the halftone is switched on, so the screen applies to
             // the photograph and not to the emblem it replaces.
             f.centrePage.loadEmblem(photo);
             f.centrePage.emblemHalftoneCheck.setChecked(true);
         }},
        {"company-seal",
         [](MainWindow& f) {
             ringTexts(f, "ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ «РОМАШКА»",
                       "ОГРН 1027700132195 * г. МОСКВА *");
         }},
        {"entrepreneur",
         [](MainWindow& f) {
             ringTexts(f, "ИНДИВИДУАЛЬНЫЙ ПРЕДПРИНИМАТЕЛЬ ИВАНОВ ИВАН ИВАНОВИЧ",
                       "ОГРНИП 304770000123456");
             f.centrePage.centreText2Edit.setText("ИП");
         }},
        {"received-rectangle",
         [](MainWindow& f) {
             drag(f, f.shapePage.rectangleToolButton, 118, 90);
             ringTexts(f, "ПОЛУЧЕНО", "ООО «РОМАШКА»");
             f.centrePage.centreText2Edit.setText("«___» ________ 20__ г.");
             f.centrePage.emblemEnabledCheck.setChecked(false);
         }},
        {"triangle-corner",
         [](MainWindow& f) {
             polygon(f, 3);
             ringTexts(f, "ОТДЕЛ КАДРОВ", "ООО");
         }},
        {"hexagon-stars",
         [](MainWindow& f) {
             polygon(f, 6);
             ringTexts(f, "СЛУЖБА ДОСТАВКИ", "* МОСКВА *");
         }},
        {"notary-ellipse",
         [](MainWindow& f) {
             drag(f, f.shapePage.ellipseToolButton, 120, 90);
             ringTexts(f, "НОТАРИУС ГОРОДА МОСКВЫ ИВАНОВА МАРИЯ ПЕТРОВНА", "ЛИЦЕНЗИЯ № 77/123");
         }},
        {"english-notary",
         [](MainWindow& f) {
             ringTexts(f, "NOTARY PUBLIC * JOHN A. SMITH *",
                       "STATE OF NEW YORK * COMMISSION EXPIRES 2030");
         }},
        {"pentagon-stars",
         [](MainWindow& f) {
             polygon(f, 5);
             twoTexts(f);
         }},
    };
}

// Every finishing step once, in a fixed order, from a fixed seed.
void age(MainWindow& f) {
    // Seeding happens here for each window and not once in main, so an aged seal does not depend
    // on which entries ran before it. Adding or moving a step below can change the random numbers
    // the later steps get, and with them the aged files.
    f.createPage.finishing.random.seed(20261213);
    f.createPage.chordBiasRightButton.click();
    f.createPage.smudgeSeal();
    f.createPage.scratchSeal();
    f.createPage.autoAgeSeal();
    f.createPage.hollowSeal();
    // The angle has to be set before the rotation on the next line.
    f.createPage.rotationAngleSpin.setValue(17);
    f.createPage.rotateSeal();
    f.createPage.recolourSeal();
}

} // namespace

// The share of pixels on which the 1200 dpi die, shrunk back to the seal's
// pixels as the preview shrinks, agrees with the seal about ink.
double dieAgreement(MainWindow& f) {
    // Needs a form whose seal has been created and not yet aged: the die is rendered from the
    // form, while the seal is read from its bitmap, and ageing changes that bitmap alone.
    const orvello::Bitmap die = orvello::renderDie(f, {.dpi = 1200});
    const orvello::Bitmap& seal = f.sealBitmap;
    const int side = f.design.geometry.sealPx;
    orvello::Bitmap shrunk(side, side);
    // Both rectangles name their last pixel, not their size, hence the - 1 on each far edge.
    orvello::stretchAnd(shrunk, {0, 0, side - 1, side - 1}, die,
                        {0, 0, die.width() - 1, die.height() - 1});
    // Only white against not white counts, so a red pixel agrees with a black one and shades of
    // ink make no difference. With a side of 100 and 150 differing pixels, same ends at 9850 and
    // the result is 0.985.
    long long same = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            same += (shrunk.at(x, y) == orvello::kWhite) == (seal.at(x, y) == orvello::kWhite);
    // The side is widened before the multiplication, so the pixel count is not formed as an int.
    return static_cast<double>(same) / (static_cast<double>(side) * side);
}

int main(int argc, char* argv[]) {
    // Has to come before the application object, which picks its platform plugin when constructed.
    // It replaces any value already in the environment, so the tool runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    orvello::qt::applyLocale();
    if (argc < 2) {
        std::fprintf(stderr, "Usage: orvello_gallery OUTDIR [POLYLINE.o70]\n");
        return 2;
    }
    const std::filesystem::path out(argv[1]);
    std::filesystem::create_directories(out);
    // The default path is relative, so without a second argument the tool has to be started from
    // the source root.
    const std::string polyline = argc > 2 ? argv[2] : "tests/data/designs/polyline-gap.o70";

    // The services are declared before the desktop and outside the loop, so they outlive the
    // windows built on them.
    orvello::qt::QtImageReader images;
    orvello::qt::QtFontCatalog fonts;
    orvello::qt::QtTextEngine text;
    orvello::Desktop desktop{images, fonts, text,
                             orvello::qt::fromQ(orvello::qt::defaultDataFolder())};
    int number = 0;
    // Starts at the highest share possible, so the first result can only lower it or match it.
    double worst = 1;
    std::vector<SheetRow> sheet;
    // The photograph is written once, before the first window exists, and stays in the output
    // folder beside the designs.
    for (const Entry& entry : gallery(polyline, writePhoto(out))) {
        char prefix[16];
        // The counter moves once per entry, so both layouts share a number: the first entry gives
        // 01-start and 01-start-today.
        std::snprintf(prefix, sizeof prefix, "%02d-", ++number);
        const std::string base = (out / (prefix + std::string(entry.name))).string();
        SheetRow row{entry.name, {}, {}, {}};
        for (const bool classic : {true, false}) {
            // Each layout gets a new window, so settings and random state do not leak from one
            // seal into the next.
            auto form = std::make_unique<MainWindow>(desktop);
            entry.shape(*form);
            // The layout is chosen after the shape has run, so it also holds for a shape that
            // loads a whole design file. The line pages are stored after the last edit and before
            // the seal is created from them.
            form->ringParamsPage.ringClassicLayoutCheck.setChecked(classic);
            form->storeAllLinePages();
            form->createPage.createSeal();
            // The status text is taken straight after creation, before the calls below have a
            // chance to replace it.
            if (!classic) row.note = form->statusBar.text();
            const std::string name = classic ? base : base + "-today";
            form->writeDesignFile(name + ".o70");
            form->saveSeal(name + ".bmp");
            (classic ? row.classic : row.today) = orvello::qt::toQImage(form->sealBitmap);
            // Measured for both layouts, so the worst figure printed at the end covers the two
            // together.
            const double agreement = dieAgreement(*form);
            worst = std::min(worst, agreement);
            std::printf("%s%s: the 1200 dpi die agrees with the seal on %.2f %% of pixels\n",
                        entry.name, classic ? "" : " (today)", agreement * 100);
            // Ageing comes last because it alters the window's seal: the plain files, the sheet's
            // picture and the agreement above all have to be taken from the unaged one.
            if (classic && entry.aged) {
                age(*form);
                form->saveSeal(base + "-aged.bmp");
            }
        }
        sheet.push_back(std::move(row));
    }
    writeContactSheets(sheet, (out / "sheet").string());
    // The number is that of the entries, not of the files, as each entry writes several.
    std::printf("%d designs in %s; the dies agree on at least %.2f %%\n", number,
                out.string().c_str(), worst * 100);
    return 0;
}
