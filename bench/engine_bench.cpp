// Frame-loop overhead of the engine host: behaviours, routines and cached world positions.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/routine/Routine.h"

namespace {

using namespace engine;

// Runs the timed loop and returns its wall time in nanoseconds.
template <class F>
double TimedLoop(benchmark::State& state, F&& body) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) body();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
}

void Report(benchmark::State& state, const char* name, double nanoseconds, double perIteration) {
    const double items = static_cast<double>(state.iterations()) * perIteration;
    state.counters[name] = benchmark::Counter(items > 0 ? nanoseconds / items : 0.0);
}

struct Empty : Behaviour {
    void Update() override {}
};
struct EveryPass : Behaviour {
    void FixedUpdate() override {}
    void Update() override {}
    void LateUpdate() override {}
};
struct NoPass : Behaviour {
    void Start() override {}
};

// The baseline: the least a frame loop can do, one virtual call per object of a plain vector.
struct PlainObject {
    virtual ~PlainObject() = default;
    // Kept out of line, so that a guessed type still costs a call.
    virtual __attribute__((noinline)) void Update() { benchmark::ClobberMemory(); }
};

// Nanoseconds of `iterations` rounds of one virtual call on each of `count` plain objects.
double BaselineCalls(benchmark::IterationCount iterations, int count) {
    std::vector<std::unique_ptr<PlainObject>> objects;
    for (int i = 0; i < count; ++i) objects.push_back(std::make_unique<PlainObject>());
    const auto start = std::chrono::steady_clock::now();
    for (benchmark::IterationCount i = 0; i < iterations; ++i) {
        for (auto& object : objects) {
            // Hidden from the optimiser, so the call stays a virtual call.
            PlainObject* plain = object.get();
            benchmark::DoNotOptimize(plain);
            plain->Update();
        }
    }
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
}

// A frame of the manual clock with N active behaviours of class B whose callbacks do nothing, and
// in the same run N plain virtual calls a frame: the engine's cost per callback B defines (per
// behaviour when it defines none) prints as a ratio to that baseline's cost per call.
template <class B, int kCallbacks>
void BM_FrameWithEmptyBehaviours(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    HostOptions options;
    options.fixedDeltaTime = options.manualStep;  // one fixed step a frame
    Host host(options);
    for (int i = 0; i < count; ++i) SceneObject::Create("B")->AddComponent<B>();
    host.RunFrames(2);  // past Start
    const double ns = TimedLoop(state, [&] { host.Step(options.manualStep); });
    const double perCall = kCallbacks > 0 ? kCallbacks : 1;
    Report(state, kCallbacks > 0 ? "ns_per_callback" : "ns_per_behaviour", ns, count * perCall);
    const double engineNsPerCall = ns / (static_cast<double>(state.iterations()) * count * perCall);
    // A frame that makes no call is so cheap that the timed loop runs millions of rounds; the
    // baseline's cost per call is steady long before that.
    const benchmark::IterationCount rounds = std::min<benchmark::IterationCount>(state.iterations(), 2000);
    const double baselineNsPerCall = BaselineCalls(rounds, count) / (static_cast<double>(rounds) * count);
    state.counters["baseline_ns_per_call"] = benchmark::Counter(baselineNsPerCall);
    state.counters["ratio_to_baseline"] =
        benchmark::Counter(baselineNsPerCall > 0 ? engineNsPerCall / baselineNsPerCall : 0.0);
}
BENCHMARK_TEMPLATE(BM_FrameWithEmptyBehaviours, Empty, 1)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FrameWithEmptyBehaviours, EveryPass, 3)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FrameWithEmptyBehaviours, NoPass, 0)->Arg(10000)->Unit(benchmark::kMicrosecond);

Routine EveryFrame() {
    while (true) co_await NextFrame{};
}

// A frame with N routines waiting for the next frame, each resumed once per frame.
void BM_FrameWithWaitingRoutines(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Host host;
    auto runner = SceneObject::Create("Runner")->AddComponent<Empty>();
    for (int i = 0; i < count; ++i) runner->StartCoroutine(EveryFrame());
    host.RunFrames(2);
    const double ns = TimedLoop(state, [&] { host.Step(1.0f / 60.0f); });
    Report(state, "ns_per_routine", ns, count);
}
BENCHMARK(BM_FrameWithWaitingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

// World-position reads of the deepest node of a 10-deep chain after one change at the root:
// the first read recomputes the chain, the others hit the cache.
void BM_WorldPositionReadsAfterRootChange(benchmark::State& state) {
    const int reads = static_cast<int>(state.range(0));
    Host host;
    Ref<Transform> root = SceneObject::Create("Root")->transform();
    Ref<Transform> node = root;
    for (int depth = 1; depth < 10; ++depth) {
        node = SceneObject::Create("Node", node)->transform();
        node->SetLocalPosition({0.0f, 1.0f, 0.5f});
        node->SetLocalRotation(Quaternion::Euler(0.0f, 10.0f, 0.0f));
    }
    Transform* leaf = node.Get();
    float x = 0.0f;
    const double ns = TimedLoop(state, [&] {
        x += 0.001f;
        root->SetLocalPosition({x, 0.0f, 0.0f});
        for (int i = 0; i < reads; ++i) benchmark::DoNotOptimize(leaf->position());
    });
    Report(state, "ns_per_read", ns, reads);
}
BENCHMARK(BM_WorldPositionReadsAfterRootChange)->Arg(1)->Arg(100)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
