#include "app/print_layout.h"

#include "platform/numbers.h"

#include <cmath>
#include <string>

namespace orvello {

namespace {

// A printer that prints 100 mm as `measured` needs 100 / measured as much.
double stretch(double measured) {
    return measured >= kLeastRulerMm && measured <= kMostRulerMm ? 100 / measured : 1;
}

double keptLength(const Settings& settings, const char* key) {
    // Hundredths of a millimetre, so that no locale's decimal mark is in the way.
    try {
        const std::string text = settings.text(key);
        const double mm = text.empty() ? 100 : std::stoi(text) / 100.0;
        return stretch(mm) == 1 ? 100 : mm;
    } catch (const std::exception&) {
        return 100;
    }
}

} // namespace

Rect sealOnPage(const PrintPage& page, int sealMm, int sheetXMm, int sheetYMm,
                const PrintCorrection& correction) {
    // 767 of the seal's 768 pixels make its printed size.
    const double pixelsPerCm = 768.0 / sealMm * 10;
    const double dotsPerCm = page.dotsPerInch / 2.54;
    const double fx = stretch(correction.rulerXMm);
    const double fy = stretch(correction.rulerYMm);
    const int width = roundHalfEven(767 * (dotsPerCm / pixelsPerCm) * fx);
    const int height = roundHalfEven(767 * (dotsPerCm / pixelsPerCm) * fy);
    const int x0 = roundHalfEven(dotsPerCm / 10 * sheetXMm * fx) - width / 2;
    const int y0 = roundHalfEven(dotsPerCm / 10 * sheetYMm * fy) - height / 2;
    return {x0, y0, x0 + width, y0 + height};
}

PrintCorrection keptPrintCorrection(const Settings& settings) {
    return {keptLength(settings, "print/rulerXHundredthsMm"),
            keptLength(settings, "print/rulerYHundredthsMm")};
}

void keepPrintCorrection(Settings& settings, const PrintCorrection& c) {
    settings.setText("print/rulerXHundredthsMm", std::to_string(std::lround(c.rulerXMm * 100)));
    settings.setText("print/rulerYHundredthsMm", std::to_string(std::lround(c.rulerYMm * 100)));
}

} // namespace orvello
