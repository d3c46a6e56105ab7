// The glasses SDK's per-frame head pose: the session's pre-update fetch through the simulated
// glasses and the head pose tracker's move of the camera rig.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/render/Camera.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "phone/Phone.h"
#include "sdk/core/DIRoraveUpdater.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVHMDPoseTracker.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/config/ZVSessionConfig.h"
#include "sdk/core/session/ZVSessionBehaviour.h"
#include "zvapi/Simulator.h"

// Allocations of the frame's own thread (the SDK worker's idle passes allocate on theirs).
#include "ThreadAllocationCounter.h"

namespace {

// One frame of the head pose path: goal at most 2 microseconds and no allocation outside logging.
void BM_FrameHeadPose(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "dirudu-sdk-core-bench";
    phone::PhoneOptions phoneOptions;
    phoneOptions.dataFolder = folder / "phone";
    phone::Phone phone(phoneOptions);
    engine::Host host;
    zvsim::Simulator& sim = zvsim::Simulator::Instance();
    zvsim::SimulatorOptions options;
    // Simulated time moves when `frame` advances it, so the poses asked for don't depend on how
    // fast the machine runs the loop.
    options.clock = zvsim::ClockMode::Manual;
    sim.Reset(options);
    sim.AddPoseKeyframe(zvsim::Simulator::kClockStart, engine::Pose({0, 1.6f, 0}, engine::Quaternion::identity));
    // The second key lies 3.6 × 10^12 clock units after the first, an hour in nanoseconds, so the
    // measured frames fall on a long, slow movement and not on a single fixed pose.
    sim.AddPoseKeyframe(zvsim::Simulator::kClockStart + 3'600'000'000'000ull,
                        engine::Pose({1, 1.6f, 1}, engine::Quaternion::Euler(0, 90, 0)));
    dirudu::DIRoraveUpdater::Initialize();

    engine::Ref<engine::SceneObject> rig = engine::SceneObject::Create("Rig");
    // The rig stays inactive while its components are added and their cameras, anchor and
    // configuration are filled in; it is activated once everything they refer to is set.
    rig->SetActive(false);
    engine::Ref<dirudu::ZVHMDPoseTracker> tracker = rig->AddComponent<dirudu::ZVHMDPoseTracker>();
    tracker->leftCamera = engine::SceneObject::Create("Left", rig->transform())->AddComponent<engine::Camera>();
    tracker->rightCamera = engine::SceneObject::Create("Right", rig->transform())->AddComponent<engine::Camera>();
    tracker->centerAnchor = engine::SceneObject::Create("Anchor", rig->transform())->transform();
    engine::Ref<dirudu::ZVSessionBehaviour> session = rig->AddComponent<dirudu::ZVSessionBehaviour>();
    session->SessionConfig = std::make_shared<dirudu::ZVSessionConfig>();
    session->SessionConfig->ProjectConfig = std::make_shared<dirudu::ZVProjectConfig>();
    rig->SetActive(true);
    // The session needs several host frames to reach Running, and the measurement makes sense only
    // from that state.
    if (!engine::testing::RunFramesUntil(host, [] {
            return dirudu::ZVSessionManager::Instance().sessionState() == dirudu::SessionState::Running;
        })) {
        state.SkipWithError("the session did not start");
        return;
    }
    host.RunFrames(10);

    const std::uint64_t period = sim.FramePeriod();
    // Goes round the host's frame loop and fires the two updater events directly, so the rest of
    // the engine's frame isn't timed. The order matters: the clock moves first, pre-update then
    // fetches the pose for the new time, and update lets the tracker apply it.
    const auto frame = [&] {
        sim.AdvanceClock(period);
        dirudu::DIRoraveUpdater::OnPreUpdate.Invoke();
        dirudu::DIRoraveUpdater::OnUpdate.Invoke();
    };
    // The library's call log fills its ring first; from then on nothing grows.
    for (int i = 0; i < 20000; ++i) frame();
    // The counter is a running total; taken after the 20,000 warm-up frames, it is later
    // subtracted so that setup doesn't count.
    const std::uint64_t allocationsBefore = g_Allocations.load();
    const auto start = std::chrono::steady_clock::now();
    // Counting is switched on just around the loop, which keeps the bookkeeping before and after
    // it out of the figure.
    t_Counting = true;
    for (auto _ : state) frame();
    t_Counting = false;
    const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    const double frames = static_cast<double>(state.iterations());
    state.counters["ns_per_frame"] = benchmark::Counter(ns / frames);
    // An average: 5 allocations over 1,000 frames show as 0.005, so a rare one still appears as
    // more than zero.
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(g_Allocations.load() - allocationsBefore) / frames);
    benchmark::DoNotOptimize(rig->transform()->position());

    // The benchmark library may call this function several times with growing iteration counts, so
    // each call must leave the shared device and simulator reset for the next. The rig goes first,
    // while the device and simulator its components use are still set up.
    engine::Object::DestroyImmediate(rig);
    dirudu::ZVDevice::Reset();
    sim.Reset();
}
BENCHMARK(BM_FrameHeadPose)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
