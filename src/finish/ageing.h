#pragma once

#include "contour/contour_state.h"
#include "finish/random_source.h"
#include "platform/bitmap.h"
#include "platform/progress_sink.h"

namespace orvello {

enum class ChordMode { Smudge, Scratch };

// The chord effects' settings: how many chords, the drag length T, and the
// direction pad's steps biasing where the chords start and end.
struct ChordSettings {
    int lines = 300;
    int tolerance = 3;
    int dx = 0;
    int dy = 0;
    ChordMode mode = ChordMode::Smudge;
    // On a die, its pixels per pixel of the window's seal: the chords are
    // picked on the window's seal and drawn as wide and as long there.
    double dieScale = 1;
};

// Random chords between points on rays through the traced contour (the
// window's): in smudge mode ink runs met along a chord are continued over
// the next T - 1 pixels; in scratch mode the chord is a thin white line.
void drawChords(Bitmap& seal, const ContourState& contour, const ChordSettings& settings,
                Colour ink, RandomSource& random, ProgressSink& progress);

// The ink drag from P1 to P2 (clamped to the bitmap): a Bresenham walk
// towards increasing main-axis coordinates that repaints each ink run it
// meets and carries it over the next T - 1 pixels.
void dragInk(Bitmap& seal, int x1, int y1, int x2, int y2, int tolerance, Colour ink);

// Whitens every ink pixel (below 0xFFFFF0) whose disc of radius T lies wholly
// in ink, so thick areas keep a rim about T wide. T of 0 does nothing; T is
// in pixels of the bitmap, whatever its size.
void hollowInk(Bitmap& seal, int tolerance, ProgressSink& progress);

// The disc's half-width h for d = 0..T: roundHalfEven(sqrt(T^2 - d^2)).
int discHalfWidth(int tolerance, int d);

} // namespace orvello
