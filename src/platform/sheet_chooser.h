#pragma once

#include "platform/die_encoder.h"

#include <optional>
#include <string>
#include <vector>

namespace orvello {

// What a production sheet is made of, as the user asks for it.
struct SheetRequest {
    bool openDesign = true;           // the open design's die on the sheet
    std::vector<std::string> designs; // design files laid out beside it
    std::string sheet = "A4";         // A4, A3 or WxH millimetres
    int copies = 1;                   // of each design
    double gapMm = 3;
    double marginMm = 1; // from each die's ink to its cut outline
    bool cut = true;
    DieOptions die; // resolution of a PNG, mirror, negative, grey, shoulders
};

// The window asks which designs go on the sheet and how, offering the last
// request; `openDesign` names the open design.
class SheetChooser {
public:
    virtual ~SheetChooser() = default;
    // Nothing when the user cancels.
    virtual std::optional<SheetRequest> choose(const SheetRequest& offered,
                                               const std::string& openDesign, bool english) = 0;
};

} // namespace orvello
