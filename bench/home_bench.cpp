// One frame of the home space with the null renderer: our own CPU time on the main and render
// threads (goal mean <= 2 ms, p99 <= 3 ms), and the pose-to-submit figures of those frames.
#include "HomeSpace.h"

namespace {

void BM_HomeFrameNullRenderer(benchmark::State& state) { homebench::HomeFrames(state, engine::RendererType::Null); }
BENCHMARK(BM_HomeFrameNullRenderer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
