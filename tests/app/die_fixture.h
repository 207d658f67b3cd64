#pragma once

#include "app/die_export.h"
#include "form_fixture.h"
#include "platform/raster.h"

namespace orvello::testing {

// A design with ring texts on both halves, and the outline kinds drawn as a
// user draws them, for dies of every kind.
class DieExport : public FormTest {
protected:
    DieExport() {
        form().ringLinesPage.ringUpperText1Edit.setText("ОБЩЕСТВО С ОГРАНИЧЕННОЙ");
        form().ringLinesPage.ringLowerText1Edit.setText("* МОСКВА *");
        // The stand-in emblem is a black square over half the seal.
        form().centrePage.emblemEnabledCheck.setChecked(false);
    }
    static void drawOutline(MainWindow& f, ui::Button& tool, int x, int y) {
        tool.click();
        f.shapePage.contourViewImage.mouseMove(x, y);
        f.shapePage.contourViewImage.mouseUp(ui::MouseButton::Left, x, y);
    }
    // The outline kinds, each drawn in the outline view as a user draws it.
    static void rectangle(MainWindow& f) {
        drawOutline(f, f.shapePage.rectangleToolButton, 116, 100);
    }
    static void polygon(MainWindow& f, int sides) {
        f.shapePage.polygonSidesSpin.setValue(sides);
        drawOutline(f, f.shapePage.polygonToolButton, 66, 8);
    }
    static void ellipse(MainWindow& f, int x, int y) {
        drawOutline(f, f.shapePage.ellipseToolButton, x, y);
    }
    // Each outline kind in today's layout, drawn as a user draws it.
    struct OutlineKind {
        const char* outline;
        void (*shape)(MainWindow&);
    };
    static constexpr OutlineKind kOutlineKinds[] = {
        {"circle", [](MainWindow&) {}},
        {"wide ellipse", [](MainWindow& f) { ellipse(f, 124, 96); }},
        {"tall ellipse", [](MainWindow& f) { ellipse(f, 100, 124); }},
        {"rectangle", rectangle},
        {"triangle", [](MainWindow& f) { polygon(f, 3); }},
        {"hexagon", [](MainWindow& f) { polygon(f, 6); }},
        {"broken line",
         [](MainWindow& f) {
             f.readDesignFile(std::string(ORVELLO_TEST_DESIGNS) + "/polyline-gap.o70");
             f.ringParamsPage.ringClassicLayoutCheck.setChecked(false);
             f.ringLinesPage.ringUpperText1Edit.setText("ОБЩЕСТВО С ОГРАНИЧЕННОЙ");
             f.ringLinesPage.ringLowerText1Edit.setText("* МОСКВА *");
         }},
    };
    // Texts on two rings, on the outline, as the live seal leaves them.
    static void letter(MainWindow& f, const OutlineKind& kind) {
        f.ringLinesPage.ringUpperText1Edit.setText("ОБЩЕСТВО С ОГРАНИЧЕННОЙ");
        f.ringLinesPage.ringLowerText1Edit.setText("* МОСКВА *");
        f.ringLinesPage.ringUpperText2Edit.setText("ОГРН 1027700132195");
        kind.shape(f);
        f.storeAllLinePages(); // as the live seal does after typing
    }
    static Bitmap flipped(const Bitmap& b) {
        Bitmap f(b.width(), b.height());
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                f.set(b.width() - 1 - x, y, b.at(x, y));
        return f;
    }
    // The die shrunk back to the window's 768 pixels as the preview shrinks.
    static Bitmap shrunk(const Bitmap& die) {
        Bitmap s(768, 768);
        stretchAnd(s, {0, 0, 767, 767}, die, {0, 0, die.width() - 1, die.height() - 1});
        return s;
    }
    // The die shrunk back to the window's pixels by area: a pixel is ink when
    // at least half the die's pixels whose centres fall in it are (a die
    // coarser than the window: when the die's pixel under its centre is).
    static Bitmap shrunkByArea(const Bitmap& die, int side = 768) {
        std::vector<int> ink(static_cast<std::size_t>(side) * side), all(ink.size());
        const double k = static_cast<double>(side) / die.width();
        for (int y = 0; y < die.height(); ++y)
            for (int x = 0; x < die.width(); ++x) {
                const auto at = static_cast<std::size_t>(static_cast<int>((y + 0.5) * k) * side +
                                                         static_cast<int>((x + 0.5) * k));
                ++all[at];
                ink[at] += die.at(x, y) != kWhite ? 1 : 0;
            }
        Bitmap s(side, side);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const auto at = static_cast<std::size_t>(y) * side + x;
                const bool inked = all[at] > 0 ? 2 * ink[at] >= all[at]
                                               : die.at(static_cast<int>((x + 0.5) / k),
                                                        static_cast<int>((y + 0.5) / k)) != kWhite;
                if (inked) s.set(x, y, kBlack);
            }
        return s;
    }
    // The share of pixels two seals of one size agree on, ink or paper.
    static double agreement(const Bitmap& a, const Bitmap& b) {
        int same = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                same += (a.at(x, y) == kWhite) == (b.at(x, y) == kWhite) ? 1 : 0;
        return static_cast<double>(same) / (a.width() * a.height());
    }
};

} // namespace orvello::testing
