#pragma once

#include "platform/controls/text_controls.h"
#include "platform/font_catalog.h"

#include <array>

namespace orvello {

// Fills the nine font boxes with every installed family: the six ring boxes
// take the names in the platform's order and are then switched to sorted,
// the three centre boxes are sorted from the start. No box's text changes.
void fillFontBoxes(const FontCatalog& fonts, const std::array<ui::ComboBox*, 6>& ringBoxes,
                   const std::array<ui::ComboBox*, 3>& centreBoxes);

} // namespace orvello
