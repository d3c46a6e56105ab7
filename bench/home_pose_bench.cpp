// The home space's frames drawn with OpenGL ES (Mesa): for each, the time from the head pose the
// glasses reported to the submit of the frame rendered with it (goal < 7 ms, no frame late).
#include "HomeSpace.h"

namespace {

void BM_HomeFramePoseToSubmit(benchmark::State& state) { homebench::HomeFrames(state, engine::RendererType::Headless); }
BENCHMARK(BM_HomeFramePoseToSubmit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
