// The stereo renderer's end-of-frame step on the main thread: the frame record built from the head
// pose, the eye textures' native pointers looked up, the record written for the render thread and
// the submit event queued. Goal: at most 2 microseconds a frame and no allocation.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderThread.h"
#include "sdk/core/DIRoraveUpdater.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVVirtualDisplayer.h"
#include "sdk/core/rendering/NativeRenderring.h"
#include "sdk/core/rendering/ZVRenderer.h"
#include "zvapi/Simulator.h"

namespace {
std::atomic<long long> g_Allocations{0};
}  // namespace

// Every allocation of the program is counted; the replacements pair malloc with free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

void BM_RendererEndOfFrame(benchmark::State& state) {
    zvsim::Simulator& sim = zvsim::Simulator::Instance();
    zvsim::SimulatorOptions options;
    options.clock = zvsim::ClockMode::Manual;
    sim.Reset(options);
    engine::Host host;
    dirudu::DIRoraveUpdater::Initialize();
    engine::SceneObject::Create("Displayer")->AddComponent<dirudu::ZVVirtualDisplayer>();
    engine::Ref<engine::SceneObject> rig = engine::SceneObject::Create("Rig");
    auto left = engine::SceneObject::Create("Left", rig->transform())->AddComponent<engine::Camera>();
    auto right = engine::SceneObject::Create("Right", rig->transform())->AddComponent<engine::Camera>();
    engine::Ref<dirudu::ZVRenderer> renderer = rig->AddComponent<dirudu::ZVRenderer>();
    renderer->Initialize(left, right);
    for (int i = 0; i < 60 && renderer->CurrentState() != dirudu::RendererState::Running; ++i) {
        host.RunFrames(1);
        engine::RenderSystem::Current()->renderThread().WaitIdle();
    }
    if (renderer->CurrentState() != dirudu::RendererState::Running) {
        state.SkipWithError("the renderer did not start");
        return;
    }
    engine::RenderThread& renderThread = engine::RenderSystem::Current()->renderThread();
    renderer->Update();
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = g_Allocations.load(std::memory_order_relaxed);
        const auto start = std::chrono::steady_clock::now();
        renderer->EndOfFrame();
        const auto end = std::chrono::steady_clock::now();
        allocations += g_Allocations.load(std::memory_order_relaxed) - before;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        // The render thread takes the frame, as it would after the frame's drawing.
        renderThread.SubmitFrame();
        renderThread.WaitIdle();
    }
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    engine::Object::DestroyImmediate(rig);
    renderThread.SubmitFrame();
    renderThread.WaitIdle();
}
BENCHMARK(BM_RendererEndOfFrame)->UseManualTime()->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
