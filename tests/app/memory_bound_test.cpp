// Far-out values a user can type (a ring pushed a kilometre in or out, an
// emblem grown tenfold) draw a seal in the memory of a seal, not of the
// figure those values describe.
#include "form_fixture.h"

#include <fstream>
#include <string>

namespace orvello::testing {
namespace {

// The process's peak resident memory since the last reset, in MB.
long peakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long kb = 0;
    while (status >> key)
        if (key == "VmHWM:") {
            status >> kb;
            break;
        }
    return kb / 1024;
}

void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

class MemoryBound : public FormTest {};

TEST_F(MemoryBound, FarOutRingsAndEmblemsDrawInASealsMemory) {
    // A halftoned emblem is resampled to its size on the seal: a ring
    // depth far outside the seal makes an autosized emblem millions of rows
    // tall, and a grown picture one of a hundred thousand.
    images.files["tall.bmp"] = Bitmap(40, 20000, 0x808080);
    const struct {
        const char* what;
        const char* underline;
        bool autosize;
    } cases[] = {
        {"the session's underline", "065536", true},
        {"an underline outward", "-065536", true},
        {"a tall emblem at ten times its size", "0", false},
    };
    for (const bool classic : {true, false}) {
        for (const auto& c : cases) {
            MainWindow f(desktop);
            f.ringParamsPage.ringClassicLayoutCheck.setChecked(classic);
            f.centrePage.loadEmblem("tall.bmp");
            f.centrePage.emblemHalftoneCheck.setChecked(true);
            f.centrePage.emblemAutosizeCheck.setChecked(c.autosize);
            f.centrePage.emblemScaleXSpin.setValue(1000);
            f.centrePage.emblemScaleYSpin.setValue(1000);
            f.ringParamsPage.ringAngle1Edit.setText("836");
            f.ringParamsPage.ringUnderline1Edit.setText(c.underline);
            resetPeak();
            const long before = peakMegabytes();
            f.createPage.createSeal();
            EXPECT_LT(peakMegabytes() - before, 64) << c.what << (classic ? ", classic" : "");
        }
    }
}

} // namespace
} // namespace orvello::testing
