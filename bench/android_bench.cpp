// Phone applications in windows: the window manager's per-frame step on the main thread.
#include <benchmark/benchmark.h>

#include <chrono>

#include "android/Application2DManager.h"
#include "android/LaunchManager.h"
#include "android/SimpleApplication2D.h"
#include "PhoneBenchWorld.h"

namespace {

// Three windows (a 1080 x 1920 paint surface that takes a stroke every frame, a notes pad and a list):
// the launch service's update, every window's update and the refresh of the paint surface's texture,
// as the main thread spends them. The picture is drawn on the phone's UI thread and uploaded on the
// render thread, both outside the measure. Goal: at most 200 microseconds.
void BM_ThreeWindowsFrame(benchmark::State& state) {
    {
        bench::PhoneBenchWorld world("android-bench");
        if (!world.Start(state)) return;
        phone::Phone& phone = world.Phone();
        engine::Host& host = world.Host();
        dirudu::SimpleApplication2D::RegisterTemplates();
        dirudu::LaunchManager& launcher = dirudu::LaunchManager::Instance();
        launcher.requestLaunchApp("com.example.puzzle", 1080, 1920);
        launcher.requestLaunchApp("com.example.notes", 1080, 1920);
        launcher.requestLaunchApp("com.android.settings", 1080, 1920);
        engine::Ref<dirudu::Application2DManager> windows = dirudu::Application2DManager::Instance();
        for (int frame = 0; frame < 600 && windows->AppCount() < 3; ++frame) {
            phone.Sync();
            host.Step(1.0f / 60.0f);
        }
        if (windows->AppCount() < 3) {
            state.SkipWithError("the windows did not open");
            return;
        }
        launcher.touch(1, 100, 100, 0);
        int x = 100;
        double seconds = 0.0;
        for (auto _ : state) {
            // A new picture of the paint surface waits for its texture.
            x = x >= 1000 ? 100 : x + 10;
            launcher.touch(1, x, 400 + x, 2);
            phone.Sync();
            const auto start = std::chrono::steady_clock::now();
            windows->Update();
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            // The frame renders and the render thread uploads the picture.
            host.Step(1.0f / 60.0f);
            engine::RenderSystem::Current()->renderThread().WaitIdle();
        }
        state.counters["us_per_frame"] = benchmark::Counter(seconds * 1e6 / static_cast<double>(state.iterations()));
    }
}
BENCHMARK(BM_ThreeWindowsFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
