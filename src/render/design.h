#pragma once

#include "contour/contour_state.h"
#include "contour/editor_state.h"
#include "design/lines.h"
#include "platform/bitmap.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvello {

// The decorative frame: a picture repeated along the outline across a band.
struct FrameSettings {
    double thicknessMm = 1;    // 0 or less draws no frame
    bool outward = false;      // the band lies outside the outline
    bool mitred = true;        // corners of vertex outlines are mitred
    bool bySideLength = false; // pictures are shared among the sides by length
    int pictureCount = 10;
};

// How the ring records are laid out.
// The capital height and stroke a fitted text never goes below, in mm at
// the seal's true size: what official seals ask of their lettering.
struct TypeFloor {
    double capitalMm = 1.5;
    double strokeMm = 0.1;
    bool operator==(const TypeFloor&) const = default;
};

struct RingSettings {
    int letterSpacingTenths = 1;       // tenths of a millimetre
    bool minBandHeight = false;        // a band is as high as its smaller text
    bool autoDistribute = true;        // both texts of a record fill one turn
    bool splitBySides = false;         // per-side strings on vertex outlines
    bool cornerStars = true;           // star symbols at the corners
    double innerRingThicknessMm = 0.2; // the ring inside the last record
    // Texts spaced by their own rules rather than centred on the outline's
    // top and bottom and fitted to their halves.
    bool classicLayout = true;
    TypeFloor floor; // today's layout fits texts no smaller
};

// The emblem imposed inside the innermost ring.
struct EmblemSettings {
    bool enabled = true;
    bool autosize = true; // fills the space inside the rings
    int scaleXPercent = 90;
    int scaleYPercent = 90;
    double offsetXMm = 0; // of its centre from the seal's centre
    double offsetYMm = 0;
    int brightness = 0;    // dark is below 384 - brightness
    bool halftone = false; // greys become dots of ink rather than one threshold
};

// Everything a design file stores and Create reads. The window keeps one and
// gathers the page settings into it just before Create; a design file, the
// renderer and the tests all speak in it.
struct Design {
    LineTables lines;
    SealGeometry geometry;
    ContourState contour;
    EditorState editor;
    FrameSettings frame;
    RingSettings rings;
    EmblemSettings emblem;
    Colour inkColour = kBlack;
    std::string framePictureFile;
    Bitmap framePictureBitmap; // the frame picture as loaded
    std::string emblemFile;
    Bitmap emblemBitmap; // the emblem as loaded
    // The picture files' own bytes when a design brought them inside it;
    // empty when they come from the files named.
    std::vector<std::uint8_t> framePictureCarried;
    std::vector<std::uint8_t> emblemCarried;
    // The direction pad's step, which the ageing chords lean towards.
    std::int16_t chordBiasDx = 0;
    std::int16_t chordBiasDy = 0;
};

} // namespace orvello
