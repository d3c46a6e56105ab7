// The simulated glasses: the head pose every frame reads, and the sink's composite of the eyes.
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <chrono>

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "zvapi/Simulator.h"
#include "zvapi/sink/RenderSink.h"
#include "zvapi/zv_api.h"

namespace {

// Acquire, read (reason and pose) and release of the frame's head pose, as the SDK does each frame.
// Goal: at most 1 microsecond.
void BM_HeadPoseAcquireReadRelease(benchmark::State& state) {
    zvsim::Simulator& sim = zvsim::Simulator::Instance();
    zvsim::SimulatorOptions options;
    options.clock = zvsim::ClockMode::Manual;
    sim.Reset(options);
    sim.AddPoseKeyframe(zvsim::Simulator::kClockStart, engine::Pose({0, 1.6f, 0}, engine::Quaternion::identity));
    sim.AddPoseKeyframe(zvsim::Simulator::kClockStart + 10'000'000'000ull,
                        engine::Pose({1, 1.6f, 1}, engine::Quaternion::Euler(0, 90, 0)));
    uint64_t tracking = 0, head = 0;
    ZVTrackingCreate(&tracking);
    ZVTrackingStart(tracking);
    ZVHeadTrackingCreate(tracking, &head);
    uint64_t time = zvsim::Simulator::kClockStart;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        uint64_t pose = 0;
        int32_t reason = 0;
        ZVMat4f matrix{};
        ZVHeadTrackingAcquireTrackingPose(tracking, head, time, &pose);
        ZVTrackingPoseGetTrackingReason(tracking, pose, &reason);
        ZVTrackingPoseGetPose(tracking, pose, &matrix);
        ZVTrackingPoseDestroy(tracking, pose);
        benchmark::DoNotOptimize(matrix);
        time += 16'666'666;
    }
    const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    state.counters["ns_per_frame"] = benchmark::Counter(ns / static_cast<double>(state.iterations()));
    sim.Reset();
}
BENCHMARK(BM_HeadPoseAcquireReadRelease)->Unit(benchmark::kNanosecond);

// Two 1920 x 1080 eye textures composited side by side into the 3840 x 1080 pane on the render
// thread (software rendering), through ZVRenderingDoRenderEx and until the GPU is done; with
// range 1 the pane is also read back, as capture, recording and the window need it.
void BM_SinkComposite(benchmark::State& state) {
    const bool readBack = state.range(0) != 0;
    zvsim::Simulator& sim = zvsim::Simulator::Instance();
    sim.Reset();
    engine::Host host;
    if (!engine::RenderSystem::Configure({engine::RendererType::Headless, 64, 64})) {
        state.SkipWithError("no OpenGL ES");
        return;
    }
    engine::Ref<engine::RenderTexture> eyes[2];
    for (int i = 0; i < 2; ++i) {
        auto camera = engine::SceneObject::Create("Eye")->AddComponent<engine::Camera>();
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(i == 0 ? engine::Color(1, 0, 0, 1) : engine::Color(0, 0, 1, 1));
        eyes[i] = engine::Object::New<engine::RenderTexture>(1920, 1080, 24);
        camera->SetTargetTexture(eyes[i]);
    }
    host.RunFrames(1);
    uint64_t rendering = 0;
    ZVRenderingCreate(&rendering);
    ZVRenderingStart(rendering);
    sim.sink().KeepPictures(readBack);
    void* textures[2] = {reinterpret_cast<void*>(eyes[0]->GetNativeTexturePtr()),
                         reinterpret_cast<void*>(eyes[1]->GetNativeTexturePtr())};
    engine::RenderThread& renderThread = engine::RenderSystem::Current()->renderThread();
    const auto submit = [&] {
        renderThread.Queue(
            [&](int) {
                uint64_t frame = 0;
                ZVFrameCreate(rendering, &frame);
                ZVFrameSetColorTextures(rendering, frame, textures, 2);
                ZVRenderingDoRenderEx(rendering, frame);
                ZVFrameDestroy(rendering, frame);
                glFinish();
            },
            1);
        renderThread.SubmitFrame();
        renderThread.WaitIdle();
    };
    submit();  // the compositor's program and pane are made once
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) submit();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (sim.sink().compositedCount() != static_cast<uint64_t>(state.iterations()) + 1)
        state.SkipWithError("frames were not composited");
    state.counters["ms_per_frame"] = benchmark::Counter(ms / static_cast<double>(state.iterations()));
    sim.Reset();
}
BENCHMARK(BM_SinkComposite)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
