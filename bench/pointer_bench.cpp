// The pointer raycaster and its sort.
// Goals: one laser raycast against 200 box colliders and 8 world canvases of 50 graphics each,
// sorted, at most 40 microseconds; the comparer's sort of 64 mixed results (as the raycaster sorts
// them: every result has an index of its own) at most 5 microseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "sdk/input/pointer/CanvasRaycastTarget.h"
#include "sdk/input/pointer/ZVInputModule.h"
#include "sdk/input/pointer/ZVPointerRaycaster.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

// Hands back the transform rather than the object; callers reach the object through sceneObject()
// to add more components. Without a parent the object becomes a root, as the canvases do.
Ref<engine::RectTransform> Rect(const std::string& name, const Ref<engine::Transform>& parent = nullptr) {
    Ref<SceneObject> object = SceneObject::Create(name, parent);
    return object->AddComponent<engine::RectTransform>();
}

// 200 boxes scattered around the ray (a tenth of them on it) and 8 canvases of 50 images across
// it, one behind the other; the laser at the origin looks along +z.
struct Scene {
    // Must stay the first member: it is built before the constructor body creates objects, and
    // destroyed after the laser reference.
    engine::Host host;
    Ref<dirudu::ZVPointerRaycaster> laser;

    Scene() {
        std::mt19937 random(7);
        std::uniform_real_distribution<float> spread(-3.0f, 3.0f);
        for (int i = 0; i < 200; ++i) {
            Ref<SceneObject> box = SceneObject::Create("Box" + std::to_string(i));
            const bool onRay = i % 10 == 0;
            // Boxes 0, 10, ... 190 sit at x = y = 0, which makes 20 on the ray. Depth runs from
            // 2.0 to 11.95, within the laser's far distance of 20.
            box->transform()->SetPosition({onRay ? 0.0f : spread(random), onRay ? 0.0f : spread(random), 2.0f + i * 0.05f});
            box->transform()->SetLocalScale(Vector3::one * 0.2f);
            box->AddComponent<engine::BoxCollider>();
        }
        for (int c = 0; c < 8; ++c) {
            Ref<engine::RectTransform> root = Rect("Canvas" + std::to_string(c));
            root->sceneObject()->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
            root->SetSizeDelta({1000, 1000});
            root->SetLocalScale(Vector3::one * 0.002f);
            // Each canvas is 1000 * 0.002 = 2 m wide. They stand at z = 1 to 8, in among the
            // boxes, so the sort has to mix both kinds of hit.
            root->SetPosition({0, 0, 1.0f + c});
            root->sceneObject()->AddComponent<dirudu::CanvasRaycastTarget>();
            for (int g = 0; g < 50; ++g) {
                Ref<engine::RectTransform> image = Rect("Image", root);
                image->SetSizeDelta({120, 120});
                // Ten columns by five rows, 100 apart; g / 10 is an integer division on purpose,
                // giving the row. Images are 120 wide, so neighbours overlap by 20.
                image->SetLocalPosition({(g % 10 - 4.5f) * 100.0f, (g / 10 - 2.0f) * 100.0f, 0});
                image->sceneObject()->AddComponent<engine::Image>();
            }
        }
        laser = SceneObject::Create("Laser")->AddComponent<dirudu::ZVPointerRaycaster>();
        laser->SetFarDistance(20.0f);
        // These frames run during construction, so their cost stays out of the timed loops.
        host.RunFrames(2);
    }
};

void BM_LaserRaycast(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.laser->Raycast();
        benchmark::DoNotOptimize(scene.laser->SortedRaycastResults().data());
    }
    // Read after the loop, so it is the count of the last raycast; the scene does not change
    // between iterations.
    state.counters["hits"] = benchmark::Counter(static_cast<double>(scene.laser->SortedRaycastResults().size()));
    dirudu::ZVInputModule::Reset();
}
BENCHMARK(BM_LaserRaycast)->Unit(benchmark::kMicrosecond);

void BM_SortOf64Results(benchmark::State& state) {
    Scene scene;
    Ref<dirudu::ZVPointerRaycaster> other = SceneObject::Create("Other")->AddComponent<dirudu::ZVPointerRaycaster>();
    std::mt19937 random(11);
    std::vector<engine::RaycastResult> mixed(64);
    for (std::size_t i = 0; i < mixed.size(); ++i) {
        engine::RaycastResult& r = mixed[i];
        r.gameObject = scene.laser->sceneObject();
        // 22 of the 64 results get the other raycaster, so the comparer meets pairs from different
        // modules as well as from the same one.
        r.module = i % 3 == 0 ? other : scene.laser;
        r.sortingOrder = static_cast<int>(random() % 3);
        r.distance = static_cast<float>(random() % 5);
        r.depth = static_cast<int>(random() % 8);
        r.index = static_cast<float>(i);
    }
    std::vector<engine::RaycastResult> sorted;
    sorted.reserve(mixed.size());
    for (auto _ : state) {
        // Sorting leaves the vector ordered, so every iteration starts again from the mixed copy.
        // The reserved capacity spares an allocation, but the copy itself counts in the measured
        // time.
        sorted = mixed;
        std::sort(sorted.begin(), sorted.end(), [](const engine::RaycastResult& a, const engine::RaycastResult& b) {
            // The comparer is three-way, while std::sort needs a strict order: equal results must
            // give false, so this has to be < 0 and not <= 0.
            return dirudu::ZVInputModule::RaycastComparer(a, b) < 0;
        });
        benchmark::DoNotOptimize(sorted.data());
    }
    dirudu::ZVInputModule::Reset();
}
BENCHMARK(BM_SortOf64Results)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
