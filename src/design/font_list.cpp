/*
 * Offers all nine font boxes the same family names, read from the catalogue once; filling the six
 * ring boxes before sorting is switched on keeps the platform's order until the last step.
 */
#include "design/font_list.h"

namespace orvello {

void fillFontBoxes(const FontCatalog& fonts, const std::array<ui::ComboBox*, 6>& ringBoxes,
                   const std::array<ui::ComboBox*, 3>& centreBoxes) {
    const auto families = fonts.families();
    for (ui::ComboBox* box : centreBoxes)
        box->setSorted(true);
    for (ui::ComboBox* box : ringBoxes)
        for (const auto& name : families)
            box->addItem(name);
    for (ui::ComboBox* box : centreBoxes)
        for (const auto& name : families)
            box->addItem(name);
    for (ui::ComboBox* box : ringBoxes)
        box->setSorted(true);
}

} // namespace orvello
