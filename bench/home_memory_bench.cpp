// Resident memory of the simulator's home as the end-to-end run leaves it (status bar, a phone
// application's window, laser, both eyes drawn with OpenGL ES), beside the process's own before
// the home starts (the libraries, Mesa's included), and the renderer's largest owners: textures'
// CPU and GPU copies, eye and swapchain targets with their multisample buffers, the displays'
// pictures. Goal: resident <= 500 MB with the window open.
#include "HomeSpace.h"

#include <cstdio>
#include <fstream>

namespace {

using namespace dirudu;

// VmRSS of /proc/self/status, in MB.
double ResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

double Mb(std::size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

void BM_HomeResidentMemory(benchmark::State& state) {
    const double before = ResidentMb();
    homebench::HomeSpace home(engine::RendererType::Headless);
    if (!home.ready()) {
        state.SkipWithError("the home space did not come up with its window");
        return;
    }
    // A few seconds of frames: every swapchain buffer drawn, the caches warm.
    home.host().RunFrames(180);
    engine::RenderSystem::Current()->renderThread().WaitIdle();
    for (auto _ : state) {
        state.counters["resident_mb"] = ResidentMb();
    }
    state.counters["process_mb"] = before;
    const engine::RenderMemory use = engine::RenderSystem::Current()->backend().MemoryUse();
    state.counters["texture_cpu_mb"] = Mb(use.textureCpu);
    state.counters["texture_gpu_mb"] = Mb(use.textureGpu);
    state.counters["target_gpu_mb"] = Mb(use.targetGpu);
    state.counters["multisample_mb"] = Mb(use.multisampleGpu);
    state.counters["native_mb"] = Mb(use.nativeGpu);
    state.counters["screen_mb"] = Mb(use.screenGpu);
    for (const auto& [name, bytes] : use.largest)
        std::fprintf(stderr, "largest texture %-40s %8.1f MB\n", name.empty() ? "(unnamed)" : name.c_str(), Mb(bytes));
}
BENCHMARK(BM_HomeResidentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
