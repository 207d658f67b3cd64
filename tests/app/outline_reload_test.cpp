// Outlines saved and loaded again: the design file keeps only the leading
// part of a trace, so the window traces the outline again after a load.
#include "form_fixture.h"
#include "paramfile/o70_codec.h"
#include "platform/file_io.h"
#include "support/temp_dir.h"

namespace orvello::testing {
namespace {

// The outline as the user draws it with the shape tools of the outline view.
struct Drawing {
    const char* name;
    void (*draw)(MainWindow&);
};

void click(MainWindow& f, int x, int y) {
    f.shapePage.contourViewImage.mouseMove(x, y);
    f.shapePage.contourViewImage.mouseUp(ui::MouseButton::Left, x, y);
}

const Drawing kDrawings[] = {
    {"start circle", [](MainWindow&) {}},
    {"ellipse",
     [](MainWindow& f) {
         f.shapePage.ellipseToolButton.click();
         click(f, 120, 90);
     }},
    {"rectangle",
     [](MainWindow& f) {
         f.shapePage.rectangleToolButton.click();
         click(f, 110, 96);
     }},
    {"hexagon",
     [](MainWindow& f) {
         f.shapePage.polygonSidesSpin.setValue(6);
         f.shapePage.polygonToolButton.click();
         click(f, 66, 10);
     }},
    {"16-gon",
     [](MainWindow& f) {
         f.shapePage.polygonSidesSpin.setValue(16);
         f.shapePage.polygonToolButton.click();
         click(f, 66, 8);
     }},
    {"polyline with a gap",
     [](MainWindow& f) {
         f.shapePage.polylineToolButton.click();
         for (auto [x, y] : {std::pair{10, 20}, {120, 20}, {120, 60}})
             click(f, x, y);
         f.shapePage.contourViewImage.mouseUp(ui::MouseButton::Right, 120, 60);
         for (auto [x, y] : {std::pair{120, 110}, {10, 110}, {10, 30}})
             click(f, x, y);
         f.shapePage.contourViewImage.mouseUp(ui::MouseButton::Right, 10, 30);
     }},
};

class ReloadedOutlines : public FormTest {
protected:
    // A window with a long ring text, drawn as `drawing` says.
    std::unique_ptr<MainWindow> window(const Drawing& drawing) {
        auto f = std::make_unique<MainWindow>(desktop);
        f->ringLinesPage.ringUpperText1Edit.setText("ОТВЕТСТВЕННОСТЬЮ ОГРАНИЧЕННОЙ");
        f->ringLinesPage.ringLowerText1Edit.setText("* МОСКВА *");
        drawing.draw(*f);
        return f;
    }

    TempDir dir;
};

TEST_F(ReloadedOutlines, ASavedOutlineLoadsIntoAnyWindowAsItWasDrawn) {
    for (const Drawing& drawing : kDrawings) {
        auto saving = window(drawing);
        const std::string path = dir.file(std::string(drawing.name) + ".o70");
        saving->writeDesignFile(path);
        saving->createPage.createSeal();
        // Load into a window whose outline was another one.
        const Drawing& other = &drawing == &kDrawings[1] ? kDrawings[2] : kDrawings[1];
        auto loading = window(other);
        loading->readDesignFile(path);
        loading->createPage.createSeal();
        EXPECT_EQ(loading->design.contour.traceLast, saving->design.contour.traceLast)
            << drawing.name;
        EXPECT_TRUE(loading->sealBitmap == saving->sealBitmap) << drawing.name;
    }
}

TEST_F(ReloadedOutlines, AnEllipseFromAnotherProgramIsTracedFromItsRadii) {
    auto saving = window(kDrawings[1]);
    DesignFile design = saving->designFile();
    for (auto& v : design.traceX.whole)
        v = 0; // points the window would never trace
    const std::string path = dir.file("foreign.o70");
    writeFileAtomically(path, writeDesign(design));
    std::vector<Bitmap> seals;
    for (const Drawing& before : {kDrawings[0], kDrawings[2], kDrawings[5]}) {
        auto f = window(before);
        f->readDesignFile(path);
        EXPECT_EQ(f->design.contour.radiusXPx, saving->design.contour.radiusXPx);
        f->createPage.createSeal();
        seals.push_back(f->sealBitmap);
    }
    EXPECT_TRUE(seals[0] == seals[1]);
    EXPECT_TRUE(seals[0] == seals[2]);
}

} // namespace
} // namespace orvello::testing
