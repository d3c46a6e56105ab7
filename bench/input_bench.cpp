// The input step of each frame: the native provider's update against the simulated glasses (two
// controllers), the parser, the states-updated event and the button events with 16 listeners.
// Goal: at most 3 microseconds a frame and no allocation.

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "sdk/core/DIRoraveUpdater.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/visuals/ControllerVisualFactory.h"
#include "zvapi/Simulator.h"

#include "AllocationCounter.h"

namespace {

void BM_InputStep(benchmark::State& state) {
    using namespace dirudu;
    zvsim::Simulator& sim = zvsim::Simulator::Instance();
    zvsim::SimulatorOptions options;
    options.clock = zvsim::ClockMode::Manual;
    sim.Reset(options);
    sim.SetControllerCount(2);
    engine::Host host;
    ZVDevice::Reset();
    DIRoraveUpdater::Initialize();
    ControllerVisualFactory::RegisterTemplates();

    std::chrono::steady_clock::time_point began;
    double nanos = 0;
    const ZVEvent<>::Handler begin([&] {
        g_Counting = true;
        began = std::chrono::steady_clock::now();
    });
    const ZVEvent<>::Handler end([&] {
        nanos += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - began).count();
        g_Counting = false;
    });
    DIRoraveUpdater::OnPostUpdate += begin;
    engine::SceneObject::Create("ZVInput")->AddComponent<ZVInput>();
    DIRoraveUpdater::OnPostUpdate += end;

    long heard = 0;
    const ControllerState::ButtonAction listener([&] { ++heard; });
    for (ControllerHandEnum hand : {ControllerHandEnum::Right, ControllerHandEnum::Left})
        for (ControllerButton button : {ControllerButton::TRIGGER, ControllerButton::APP}) {
            ZVInput::AddDownListener(hand, button, listener);
            ZVInput::AddPressingListener(hand, button, listener);
            ZVInput::AddUpListener(hand, button, listener);
            ZVInput::AddClickListener(hand, button, listener);
        }
    // Warm up: the module starts, the call log fills its ring.
    for (int i = 0; i < 4000; ++i) host.Step(1.0f / 60.0f);
    nanos = 0;
    g_Allocations = 0;

    long frames = 0;
    for (auto _ : state) {
        // A click every half second: the finger on the pad, then the click down and up.
        const long phase = frames % 30;
        sim.SetControllerTouch(phase < 10, 0.1f, 0.2f);
        sim.SetControllerButtons(phase >= 2 && phase < 8 ? ZV_CONTROLLER_BUTTON_TRIGGER : 0);
        host.Step(1.0f / 60.0f);
        ++frames;
    }
    benchmark::DoNotOptimize(heard);
    state.counters["ns_per_frame"] = benchmark::Counter(nanos / static_cast<double>(frames));
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(g_Allocations.load()));
    DIRoraveUpdater::OnPostUpdate -= begin;
    DIRoraveUpdater::OnPostUpdate -= end;
    ZVInput::Reset();
    ZVDevice::Reset();
    sim.Reset();
}
BENCHMARK(BM_InputStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
