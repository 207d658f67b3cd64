// The live seal: a keystroke in a ring text to the preview updated, and the
// finishing steps replayed on a seal drawn afresh.
#include "finish/finishing_steps.h"
#include "start_form.h"

#include <string>
#include <vector>

namespace orvello {
namespace {

// The two-ring design with frame and emblem, aged by three steps.
void BM_LiveSealKeystroke(benchmark::State& state) {
    StartForm start;
    // Stands in for the event loop's timer: work the form puts off waits here until `run()`.
    DueWork later;
    start.desktop.withScheduler(later);
    MainWindow& f = start.form;
    createAgedTwoRings(f);
    ui::Edit& text = f.ringLinesPage.ringUpperText1Edit;
    // Kept so that the text swaps between `typed` and `typed` + "A": every pass is a real change,
    // yet the text never grows by more than one letter.
    const std::string typed = text.text();
    bool longer = false;
    for (auto _ : state) {
        longer = !longer;
        text.setText(longer ? typed + "A" : typed);
        // Runs inside the timed part, newest work first, and goes on until the queue is empty,
        // work queued along the way included.
        later.run();
        benchmark::DoNotOptimize(f.createPage.previewImage.picture().data());
    }
}
BENCHMARK(BM_LiveSealKeystroke)->Unit(benchmark::kMillisecond);

void BM_ReplayTenSteps(benchmark::State& state) {
    StartForm start;
    MainWindow& f = start.form;
    addTwoRings(f);
    f.createPage.createSeal();
    // The seal before any finishing; every replay starts from it.
    const Bitmap drawn = f.sealBitmap;
    using K = FinishingKind;
    std::vector<FinishingStep> steps;
    RandomSource random;
    random.seed(3);
    for (const K kind : {K::Smudge, K::Scratch, K::AutoAge, K::Rotate, K::Recolour, K::Hollow,
                         K::Smudge, K::Scratch, K::Recolour, K::Rotate}) {
        FinishingStep step;
        // One set of values goes to every step whatever its kind, so the list differs only in kind
        // and order.
        step.kind = kind;
        step.angleDeg = 7;
        step.chordCount = 300;
        step.tolerance = 3;
        step.biasDx = 1;
        // Each step owns its own copy of the generator. `random` itself is not drawn from in this
        // loop, so all ten copies start in the state that seed 3 gives.
        step.random = std::make_shared<RandomSource>(random);
        steps.push_back(step);
    }
    // Made once outside the loop, so its allocation is not timed.
    Bitmap scratch(768, 768);
    const FinishingTools tools{scratch, f.design.contour, f.trig, f.progress};
    for (auto _ : state) {
        state.PauseTiming();
        // Without the fresh copy the second replay would age a seal that already carries ten
        // steps.
        Bitmap seal = drawn;
        state.ResumeTiming();
        replayFinishingSteps(seal, steps, tools);
        benchmark::DoNotOptimize(seal.data());
    }
}
BENCHMARK(BM_ReplayTenSteps)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orvello

ORVELLO_BENCHMARK_MAIN()
