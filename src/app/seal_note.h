#pragma once

#include "render/create.h"

#include <span>
#include <string>

namespace orvello {

// What the seal's drawing could not do as asked, as the status line says it:
// "Кольцо 2: шрифт уменьшен до 80 %", a ring or centre line after another,
// and a frame the seal's edge cuts. Empty when everything went as asked.
std::string sealNote(std::span<const FittedText> fitted, bool frameCut, bool english);

} // namespace orvello
