#pragma once

#include "platform/bitmap.h"
#include "platform/progress_sink.h"

#include <cstdint>
#include <vector>

namespace orvello {

inline constexpr int kSealBmpSide = 768;
inline constexpr std::size_t kSealBmpBytes = 590902;

// The seal as an uncompressed two-colour 8-bit BMP of 768 x 768: palette
// entry 0 is the ink (the low bytes of the red, green and blue track bar
// positions), entry 1 white; a pixel is index 1 only where the bitmap is
// exactly white, 0 for every other colour. Rows are stored bottom-up, and
// each one reports progress as it is written.
std::vector<std::uint8_t> sealBmp(const Bitmap& work, int red, int green, int blue,
                                  ProgressSink& progress);

} // namespace orvello
