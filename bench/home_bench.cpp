// One frame of the home space with the null renderer, as the end-to-end run leaves it (icon
// pages, wall, a phone application's window and a browser window with its page): our own CPU
// time on the main and render threads (goal mean <= 2 ms, p99 <= 3 ms), and the pose-to-submit
// figures of those frames. The baseline is the same home before the browser window opens
// ("baseline_mean_ms", "baseline_p99_ms"; "ratio_to_baseline" the home's mean over it).
#include "HomeSpace.h"

namespace {

void BM_HomeFrameNullRenderer(benchmark::State& state) {
    homebench::HomeFrames(state, engine::RendererType::Null, true);
}
BENCHMARK(BM_HomeFrameNullRenderer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
