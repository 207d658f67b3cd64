/*
 * Supplies the start values of the text tables and the star symbols. Both star look-ups go through
 * one clamped access, so a face and a code for the same position come from one entry.
 */
#include "design/lines.h"

#include <algorithm>
#include <array>

namespace orvello {

namespace {

struct StarSymbol {
    const char* font;
    unsigned char code;
};

// Records keep only an index into this table, so moving an entry would change the symbol of
// existing records.
constexpr std::array<StarSymbol, kStarCount> kStars = {{
    {"Symbol", 0x2A},
    {"Wingdings", 0xAB},
    {"Arial", 0x2A},
    {"Times New Roman", 0x2A},
    {"Arial", 0x95},
    {"Webdings", 0x6E},
    {"wingdings", 0x4E},
    {"wingdings", 0x59},
    {"wingdings", 0xA9},
    {"wingdings", 0xAA},
    {"wingdings", 0xAC},
    {"wingdings", 0xAD},
    {"wingdings", 0xAE},
    {"wingdings", 0xB2},
    {"wingdings", 0xB5},
    {"wingdings", 0xB6},
    {"Webdings", 0x3D},
}};

// Position 1 is entry 0; 0 also gives entry 0, and 18 gives entry 16.
const StarSymbol& starSymbol(int position) {
    return kStars[static_cast<std::size_t>(std::clamp(position, 1, kStarCount) - 1)];
}

} // namespace

// Sets only the fields named here; texts, angles and the windows keep their values.
void LineTables::setStartValues() {
    for (auto& ring : ringLines) {
        ring.font = {"Arial", "Arial"};
        ring.pointSize = {30, 30};
        ring.indentBelowMm = 0.1;
    }
    for (auto& line : centreLines) {
        line.pointSize = 30;
        line.font = "Arial";
    }
    ringLines[1].indentAboveMm = 0.2;
}

const char* starFace(int position) {
    return starSymbol(position).font;
}
unsigned char starCode(int position) {
    return starSymbol(position).code;
}

} // namespace orvello
