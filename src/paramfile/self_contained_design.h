#pragma once

#include "finish/finishing_steps.h"
#include "paramfile/design_file.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvello {

// A picture as the design carries it: the file's own bytes under the name
// it had (UTF-8). No bytes: the design names the picture but does not hold it.
struct CarriedPicture {
    std::string name;
    std::vector<std::uint8_t> bytes;
    bool operator==(const CarriedPicture&) const = default;
};

// Everything an .orvello file holds: the values of an .o70 file (the picture
// names as `values` holds them come from the carried pictures'), and what
// .o70 cannot keep.
struct SelfContainedDesign {
    DesignFile values;
    double floorCapitalMm = 1.5; // today's layout fits no smaller capitals
    double floorStrokeMm = 0.1;  // nor thinner stems
    std::vector<FinishingStep> finishing;
    CarriedPicture emblem;
    CarriedPicture framePicture;
    // The document as it was read, so that the fields a later version added
    // are written back; empty for a design that was not read from one.
    std::string readDocument;

    bool operator==(const SelfContainedDesign&) const = default;
};

} // namespace orvello
