/*
 * Checks that filling the font boxes gives them one sorted list of families and leaves the chosen
 * text alone, even a face that is not in the list.
 */
#include "design/font_list.h"

#include <gtest/gtest.h>

namespace orvello {
namespace {

// "arial" is in lower case on purpose of the sort: by plain byte order it would come last, but the
// list must ignore case and put it first.
class ListedFonts : public FontCatalog {
public:
    [[nodiscard]] std::vector<std::string> families() const override {
        return {"Liberation Serif", "DejaVu Sans", "arial", "Noto Sans"};
    }
};

TEST(FontList, EveryBoxListsEveryFamilySortedAndKeepsItsText) {
    struct Boxes : ui::ControlRegistry {
        ui::ComboBox b1{this, "1", {}, "Arial"}, b2{this, "2", {}, "Arial"},
            b3{this, "3", {}, "Arial"}, b4{this, "4", {}, "Arial"}, b5{this, "5", {}, "Arial"},
            b6{this, "6", {}, "Arial"}, b8{this, "8", {}, "Arial"}, b9{this, "9", {}, "Arial"},
            b10{this, "10", {}, "My Own Face"};
    } boxes;
    fillFontBoxes(ListedFonts{}, {&boxes.b1, &boxes.b2, &boxes.b3, &boxes.b4, &boxes.b5, &boxes.b6},
                  {&boxes.b8, &boxes.b9, &boxes.b10});
    const std::vector<std::string> sorted{"arial", "DejaVu Sans", "Liberation Serif", "Noto Sans"};
    // The registry holds nothing but combo boxes here, so the cast cannot give null.
    for (ui::Control* c : boxes.controls()) {
        auto* box = dynamic_cast<ui::ComboBox*>(c);
        EXPECT_EQ(box->items(), sorted) << box->name();
    }
    EXPECT_EQ(boxes.b1.text(), "Arial");
    EXPECT_EQ(boxes.b10.text(), "My Own Face");
}

} // namespace
} // namespace orvello
