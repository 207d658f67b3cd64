// libFuzzer target: the design file reader's read-and-check step. Any input
// must either read or be refused with DesignFileError, and what it reads
// must write and read back to the same bytes.
#include "paramfile/o70_codec.h"

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto written = orvello::writeDesign(orvello::readDesign(std::span(data, size)));
        if (orvello::writeDesign(orvello::readDesign(written)) != written) std::abort();
    } catch (const orvello::DesignFileError&) {
    }
    return 0;
}
