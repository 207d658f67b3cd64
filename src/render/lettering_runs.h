#pragma once

#include "render/create_context.h"
#include "render/path_walk.h"
#include "render/ring_placement.h"
#include "render/text_fitting.h"

#include <vector>

namespace orvello {

// The pieces today's ring layouts are set with: texts measured and fitted to
// their room, runs of letters centred on a place along the path, past the
// corner stars, and the glyphs drawn where they were set.

// A glyph as the layout sets it: its place along the path and on the seal
// (pixels from the centre), its angle in quarter degrees, and its font.
struct PlacedGlyph {
    Glyph glyph;
    int line = 0; // 0 upper, 1 lower
    int size = 0;
    int stretch = 100;
    double along = 0; // its middle, pixels along the path clockwise
    double width = 0;
    double x = 0, y = 0;
    int angle = 0;
    bool star = false; // a corner star
};

// One text of a record as it will be set: its glyphs, the font size and
// width they are drawn at, their widths there and the gap between them.
struct SetText {
    SetText(const RingLine& record, int line, std::string_view text);

    int line = 0;
    std::vector<Glyph> glyphs;
    int size = 0;
    int stretch = 100;
    std::vector<double> widths;
    // What the font's pairs add between each glyph and the next (kerning;
    // negative where a pair closes up), 0 across a change of face.
    std::vector<double> kerns;
    double gap = 0;
    double lift = 0; // outward from the path, to stand in the middle of its band

    [[nodiscard]] bool empty() const { return glyphs.empty(); }
    // The glyphs' advances, their kerning included.
    [[nodiscard]] double inkWidth() const;
    [[nodiscard]] double span() const;
};

// Lifts a text set smaller than its band asked into the band's middle.
void centreInBand(CreateContext& c, const RingLine& record, SetText& t);

// Sets the text in the record's font at `size` and `stretch`, measured.
void setTextFont(CreateContext& c, const RingLine& record, SetText& t, int size, int stretch);

// Sets the text as asked, at its line's size with the letter spacing, and
// returns its length.
double spanAsAsked(CreateContext& c, const RingLine& record, SetText& t, int spacing);

// Sets the text into `room` pixels of path: its own spacing when it fits,
// tighter down to none, then a smaller font, then narrower letters.
Fitting fit(CreateContext& c, const RingLine& record, SetText& t, double room, int spacing);

// The ring's texts made smaller to fit, noted once for the ring by its
// smallest font and narrowest letters, and the pixels they still lack.
void noteRing(CreateContext& c, int recordIndex, const std::vector<Fitting>& fittings,
              double shortPx = 0);

// The corner zones a text flows past: from the corner, half the star and a
// gap each way.
struct Zone {
    double at = 0;
    double half = 0;
};

// A star on each corner, standing on it, turned to the path there; the
// zones round them.
std::vector<Zone> starZones(CreateContext& c, const RingLine& record, const PathWalk& walk,
                            int spacing, std::vector<PlacedGlyph>& placed);

// The text set centred on `centre` along the walk, in `sense` (+1 clockwise,
// -1 back), each letter past any zone it would enter, turned to the path.
void setRun(const PathWalk& walk, const SetText& t, const std::vector<Zone>& zones, double centre,
            int sense, std::vector<PlacedGlyph>& placed);

// Draws the glyphs where they were set, counting all the record's
// characters as laid.
void drawPlaced(CreateContext& c, const RingLine& record, const std::vector<PlacedGlyph>& placed);

} // namespace orvello
