#pragma once

#include <cstdint>
#include <vector>

namespace orvello {

// A grey picture turned into ink by error diffusion (Floyd and Steinberg's
// weights, every other row right to left so no drift shows), its grey
// levels kept as the density of ink dots. `lightness` holds 0 (black) to
// 765 (white) row by row, `width` to a row; `brightness` lightens it as
// the threshold does. Pure white stays paper. Returns 1 for ink.
std::vector<std::uint8_t> diffuseToInk(std::vector<float> lightness, int width, int brightness);

} // namespace orvello
