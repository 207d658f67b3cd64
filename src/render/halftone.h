#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace orvello {

// A grey picture turned into ink by error diffusion (Floyd and Steinberg's
// weights, every other row right to left so no drift shows), its grey
// levels kept as the density of ink dots. `readRow` fills row r with
// lightness from 0 (black) to 765 (white); `brightness` lightens it as the
// threshold does, and pure white stays paper. `takeRow` gets each row's ink
// (1 for ink) in order. Only two rows are held,
// however tall the picture: an emblem grown far past the seal costs time,
// not memory.
void diffuseRows(int rows, int width, int brightness,
                 const std::function<void(int row, std::span<float> lightness)>& readRow,
                 const std::function<void(int row, std::span<const std::uint8_t> ink)>& takeRow);

} // namespace orvello
