// libFuzzer target: the .orvello reader. Any input must either read or be
// refused with DesignFileError, and what it reads must write and read back
// to the same document.
#include "paramfile/orvello_codec.h"

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto written =
            orvello::writeOrvelloDesign(orvello::readOrvelloDesign(std::span(data, size)));
        const auto again = orvello::writeOrvelloDesign(orvello::readOrvelloDesign(written));
        if (again != written) std::abort();
    } catch (const orvello::DesignFileError&) {
    }
    return 0;
}
