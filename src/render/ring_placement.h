#pragma once

#include "render/create_context.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace orvello {

// One band's texts placed on the current path: the record, the letter
// spacing m, the run widths W and the distribution length Wsum, and the
// first-centred flag F, as the caller sets them.
struct Placement {
    CreateContext& context;
    const RingLine& record;
    int m = 0;
    std::array<int, 2> W{};
    int Wsum = 0;
    bool F = false;
    bool elliptic = false;
    bool split = false;
};

// The glyph of one character: "*" is the record's star symbol.
struct Glyph {
    std::string text;
    const char* face;
};
Glyph glyphOf(const RingLine& record, char ch, int line);
// The same for a letter of today's layout, UTF-8 (a star for "*").
Glyph letterGlyph(const RingLine& record, std::string_view letter, int line);

// One more ring character placed, for the progress.
void countCharacter(CreateContext& c);
// Notes a glyph of the current ring and the ink it put on the seal, as
// drawGlyph says: what another drawing of the design must hold too.
void noteGlyphDrawn(CreateContext& c, long long ink);

// The font style of a record's line: bold and italic as flagged.
FontStyle lineStyle(const RingLine& record, int line);

// The sum over the text's glyphs of their width plus m ("*" measured as the
// record's star symbol).
int measureRunWidth(Placement& placement, std::string_view text, int line);

// Places the upper text A forward along the path and the lower text B
// backward, turned half a turn, so both read left to right.
void placeTextsOnPath(Placement& placement, std::string_view A, std::string_view B);

// Where the glyphs' middles go, in pixels of text width along the path
// before scaling to its points, given each glyph's width. `lowerStart` is
// where the lower text starts (its glyphs run backward from there).
struct PairAnchors {
    std::vector<long long> upper;
    std::vector<long long> lower;
};
PairAnchors pairAnchors(const std::vector<int>& upperWidths, const std::vector<int>& lowerWidths,
                        long long upperStart, long long lowerStart, int m, bool firstCentred);

} // namespace orvello
