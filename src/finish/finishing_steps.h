#pragma once

#include "contour/contour_state.h"
#include "design/trig_tables.h"
#include "finish/random_source.h"
#include "platform/bitmap.h"
#include "platform/progress_sink.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvello {

enum class FinishingKind { Recolour, Rotate, Smudge, Scratch, AutoAge, Hollow };

// One thing done to the finished seal, with everything it needs to be done
// again the same way on a seal drawn afresh: its settings as they were, and
// the random generator as the step found it.
struct FinishingStep {
    FinishingKind kind = FinishingKind::Recolour;
    Colour ink = kBlack;
    Colour replacedInk = kBlack; // recolouring: the ink in effect before it
    int angleDeg = 0;            // rotation
    int chordCount = 0;          // smudge, scratch, auto
    int tolerance = 0;           // smudge, scratch, auto, hollowing
    std::int16_t biasDx = 0;     // the direction pad's lean of the chords
    std::int16_t biasDy = 0;
    // Shared, not copied, by the copies of the step the undo history keeps.
    std::shared_ptr<const RandomSource> random = std::make_shared<RandomSource>();

    // Equal steps do the same, whether or not they share their generator.
    bool operator==(const FinishingStep& other) const {
        return kind == other.kind && ink == other.ink && replacedInk == other.replacedInk &&
               angleDeg == other.angleDeg && chordCount == other.chordCount &&
               tolerance == other.tolerance && biasDx == other.biasDx && biasDy == other.biasDy &&
               (random == other.random || *random == *other.random);
    }
};

// What a step is applied with besides the seal.
struct FinishingTools {
    Bitmap& scratch;             // the rotation's target, as large as the seal
    const ContourState& contour; // the window's, whose trace the chords start from
    const TrigTables& trig;
    ProgressSink& progress;
    // A die's pixels per pixel of the window's seal: a step is done to a die
    // as to the window's seal, each length grown, so it ages the same places.
    double dieScale = 1;
};

// Does the step to the seal as its button does. Returns the generator as the
// step leaves it, for the next step.
RandomSource applyFinishingStep(Bitmap& seal, const FinishingStep& step,
                                const FinishingTools& tools);

// Every step in order, each from its own recorded generator.
void replayFinishingSteps(Bitmap& seal, const std::vector<FinishingStep>& steps,
                          const FinishingTools& tools);

} // namespace orvello
