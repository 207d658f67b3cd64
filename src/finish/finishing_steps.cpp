/*
 * Redoes recorded finishing operations on a seal bitmap. applyFinishingStep works on a copy of the
 * step's recorded generator, picks the drawing routine by kind and returns the copy as the drawing
 * left it, so the step itself is unchanged and can be applied again. A replay ignores the returned
 * generators, because each step carries its own.
 */
#include "finish/finishing_steps.h"

#include "finish/ageing.h"
#include "finish/colour_rotation.h"

#include <cmath>

namespace orvello {

namespace {

void chords(Bitmap& seal, const FinishingStep& step, int dx, int dy, ChordMode mode,
            RandomSource& random, const FinishingTools& tools) {
    const ChordSettings settings{step.chordCount, step.tolerance, dx, dy, mode, tools.dieScale};
    drawChords(seal, tools.contour, settings, step.ink, random, tools.progress);
}

} // namespace

RandomSource applyFinishingStep(Bitmap& seal, const FinishingStep& step,
                                const FinishingTools& tools) {
    RandomSource random = *step.random;
    switch (step.kind) {
    case FinishingKind::Recolour:
        recolourInk(seal, step.ink, tools.progress);
        break;
    case FinishingKind::Rotate:
        rotateInk(seal, tools.scratch, step.angleDeg, step.ink, tools.trig, tools.progress,
                  onDie(kWindowSealCentre, tools.dieScale));
        break;
    case FinishingKind::Smudge:
        chords(seal, step, step.biasDx, step.biasDy, ChordMode::Smudge, random, tools);
        break;
    case FinishingKind::Scratch:
        chords(seal, step, step.biasDx, step.biasDy, ChordMode::Scratch, random, tools);
        break;
    case FinishingKind::AutoAge: {
        // A random lean for the smudge, the opposite one for the scratches.
        const int dx = random.below(3) - 1;
        // below(3) gives 0, 1 or 2, so each lean is -1, 0 or 1. dx is drawn before dy, and a
        // replay depends on that order.
        const int dy = random.below(3) - 1;
        chords(seal, step, dx, dy, ChordMode::Smudge, random, tools);
        // The scratches go on with the generator where the smudge stopped, so swapping the two
        // calls would change the outcome of recorded steps.
        chords(seal, step, -dx, -dy, ChordMode::Scratch, random, tools);
        break;
    }
    case FinishingKind::Hollow:
        // The tolerance is a length in window pixels: 3 at a dieScale of 2.5 is 7.5, rounded to 8.
        hollowInk(seal, static_cast<int>(std::lround(step.tolerance * tools.dieScale)),
                  tools.progress);
        break;
    }
    return random;
}

void replayFinishingSteps(Bitmap& seal, const std::vector<FinishingStep>& steps,
                          const FinishingTools& tools) {
    for (const FinishingStep& step : steps)
        applyFinishingStep(seal, step, tools);
}

} // namespace orvello
