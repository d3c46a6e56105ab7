// Physics queries and steps over scenes of the size the home space has (tens to a few hundred
// colliders), where every query walks all colliders.
#include <benchmark/benchmark.h>

#include <array>
#include <random>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using namespace engine;

// Boxes scattered in a 20 m cube around the origin, turned at random.
void Scatter(int count, std::mt19937& random) {
    // The generator comes in by reference, so each draw moves it on: what a caller draws after
    // this call depends on the count, and a fixed seed repeats the scene from run to run.
    std::uniform_real_distribution<float> position(-10.0f, 10.0f);
    std::uniform_real_distribution<float> angle(0.0f, 360.0f);
    std::uniform_real_distribution<float> size(0.2f, 1.5f);
    for (int i = 0; i < count; ++i) {
        auto obj = SceneObject::Create("Box");
        obj->transform()->SetPosition({position(random), position(random), position(random)});
        obj->transform()->SetRotation(Quaternion::Euler(angle(random), angle(random), angle(random)));
        obj->AddComponent<BoxCollider>()->SetSize({size(random), size(random), size(random)});
    }
}

// Origins lie on the plane z = -12. A box centre is at z = -10 or above and a corner reaches at
// most 1.3 from it (half of 1.5 times the root of 3), so no ray starts inside a box.
std::vector<Ray> Rays(int count, std::mt19937& random) {
    std::uniform_real_distribution<float> d(-1.0f, 1.0f);
    std::vector<Ray> rays;
    for (int i = 0; i < count; ++i) rays.emplace_back(Vector3{d(random), d(random), -12.0f}, Vector3{d(random) * 0.5f, d(random) * 0.5f, 1.0f});
    return rays;
}

void BM_RaycastAll(benchmark::State& state) {
    // The host is declared first, so it exists before the scene is built and is destroyed after
    // the other locals.
    Host host;
    std::mt19937 random(7);
    Scatter(static_cast<int>(state.range(0)), random);
    const auto rays = Rays(256, random);
    std::size_t i = 0, hits = 0;
    for (auto _ : state) {
        // The 256 rays are reused in turn, so iteration 257 casts the first ray again.
        auto result = Physics::RaycastAll(rays[i++ % rays.size()], 100.0f);
        hits += result.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["hits/ray"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_RaycastAll)->Arg(20)->Arg(200);

void BM_RaycastNonAlloc(benchmark::State& state) {
    Host host;
    // Seed, box count and ray count match the 200 case of BM_RaycastAll, so both time the same
    // queries.
    std::mt19937 random(7);
    Scatter(static_cast<int>(state.range(0)), random);
    const auto rays = Rays(256, random);
    // One buffer serves every iteration, which keeps result storage out of the timed loop.
    std::array<RaycastHit, 64> buffer;
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(Physics::RaycastNonAlloc(rays[i++ % rays.size()], buffer, 100.0f));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_RaycastNonAlloc)->Arg(200);

void BM_OverlapBox(benchmark::State& state) {
    Host host;
    std::mt19937 random(7);
    Scatter(200, random);
    std::array<Ref<Collider>, 32> buffer;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Physics::OverlapBoxNonAlloc({0, 0, 0}, {2, 1, 0.2f}, buffer, Quaternion::Euler(0, 30, 0)));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_OverlapBox);

// One fixed step with N falling bodies among 200 static boxes: the pair search is all pairs.
void BM_FixedStep(benchmark::State& state) {
    HostOptions options;
    // A frame advances by exactly one fixed step, so one RunFrames(1) is one physics step. The
    // options must be set before the host is built from them.
    options.manualStep = options.fixedDeltaTime;
    Host host(options);
    std::mt19937 random(7);
    Scatter(200, random);
    std::uniform_real_distribution<float> position(-10.0f, 10.0f);
    for (int i = 0; i < state.range(0); ++i) {
        auto obj = SceneObject::Create("Body");
        obj->transform()->SetPosition({position(random), position(random), position(random)});
        // Without gravity the bodies are not pulled out of the cube over many iterations.
        obj->AddComponent<Rigidbody>()->SetUseGravity(false);
        obj->AddComponent<SphereCollider>()->SetRadius(0.2f);
    }
    for (auto _ : state) host.RunFrames(1);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
// Pairs that include a body number 806 for 4 bodies (4 * 200 + 6) and 4190 for 20.
BENCHMARK(BM_FixedStep)->Arg(4)->Arg(20);

}  // namespace

BENCHMARK_MAIN();
