// Home windows: the window manager's per-frame pointing pass over 5 open windows while the
// laser runs through 64 colliders (goal 20 us a frame); one collection of 5 windows with the
// overlap cascade (goal 100 us); the surround layout's per-frame step with 5 windows (goal 20 us).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/math/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "framework/applist/AppInfo.h"
#include "framework/settings/AppSettings.h"
#include "home/shell/WidgetContentRegistry.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/collection/WidgetCollectHelper.h"
#include "home/shell/window/IWidgetLayoutTarget.h"
#include "home/shell/window/MovableWidgetTemplates.h"
#include "home/shell/window/WidgetContent.h"

namespace {

using namespace dirudu;

class SizedContent : public WidgetContent, public IWidgetLayoutTarget {
public:
    void OnLayout() override {}
    using WidgetContent::WidgetContent;
    void Init(const engine::Ref<MovableWidget>& widget) override {
        WidgetContent::Init(widget);
        SetSize(engine::Vector3(1.2f, 0.7f, 0.1f));
    }
};

void BM_PointingPassFiveWindows(benchmark::State& state) {
    engine::Host host;
    MovableWidgetTemplates::Register();
    AppSettings::DefaultScreenScale() = 1.0f;
    AppSettings::defaultMaxOpenedWidgetCount() = 5;
    WidgetContentRegistry::Register("PhotoWidgetContent",
                                    [](std::shared_ptr<AppInfo> info) { return std::make_shared<SizedContent>(info); });
    WidgetManager& manager = WidgetManager::Instance();
    for (int i = 0; i < 5; ++i) {
        auto entry = std::make_shared<AppInfo>(APPType::MRWidget, "W" + std::to_string(i), "PhotoWidgetContent",
                                               std::vector<std::uint8_t>(), "", 0, 0, "");
        // Overlapping windows at different depths, so every one is hit and the nearest wins.
        manager.OpenWidget(entry, engine::Vector3(0.1f * i, 0.0f, 2.0f + 0.5f * i), engine::Quaternion::identity, false);
    }
    std::vector<engine::Ref<engine::SceneObject>> hits;
    for (int i = 0; i < 64; ++i) {
        engine::Ref<engine::SceneObject> box = engine::SceneObject::Create("Hit" + std::to_string(i));
        box->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, 1.0f + 0.1f * i));
        box->transform()->SetLocalScale(engine::Vector3(0.05f, 0.05f, 0.05f));
        box->AddComponent<engine::BoxCollider>();
        hits.push_back(box);
    }
    host.Step(1.0f / 60.0f);
    const engine::Ray ray(engine::Vector3(0.05f, 0.0f, 0.0f), engine::Vector3(0.0f, 0.0f, 1.0f));
    int frame = 0;
    for (auto _ : state) {
        // The laser's current target changes frame by frame among the hits behind the windows.
        manager.UpdateWidgetsPointingAtState(ray, hits[static_cast<std::size_t>(frame++ % 64)]);
        benchmark::DoNotOptimize(manager.GetPointingAtWidget());
    }
    state.counters["windows"] = manager.CurrentOpenedWidgetCount();
    manager.CloseAllWidgets();
    WidgetContentRegistry::Register("PhotoWidgetContent", nullptr);
}
BENCHMARK(BM_PointingPassFiveWindows)->Unit(benchmark::kMicrosecond);

// Five windows opened where they overlap, as the tests of the collection set them up.
struct FiveWindows {
    FiveWindows() {
        MovableWidgetTemplates::Register();
        AppSettings::DefaultScreenScale() = 1.0f;
        AppSettings::defaultMaxOpenedWidgetCount() = 5;
        WidgetContentRegistry::Register(
            "PhotoWidgetContent", [](std::shared_ptr<AppInfo> info) { return std::make_shared<SizedContent>(info); });
        WidgetManager& manager = WidgetManager::Instance();
        manager.Init();
        for (int i = 0; i < 5; ++i) {
            auto entry = std::make_shared<AppInfo>(APPType::MRWidget, "W" + std::to_string(i), "PhotoWidgetContent",
                                                   std::vector<std::uint8_t>(), "", 0, 0, "");
            windows.push_back(manager.OpenWidget(entry, engine::Vector3(0.3f * i - 0.6f, 0.0f, 2.0f),
                                                 engine::Quaternion::identity, false));
        }
    }
    ~FiveWindows() {
        WidgetManager::Instance().CloseAllWidgets();
        WidgetContentRegistry::Register("PhotoWidgetContent", nullptr);
    }
    std::vector<engine::Ref<MovableWidget>> windows;
};

void BM_CollectFiveWindowsWithOverlapCascade(benchmark::State& state) {
    engine::Host host;
    FiveWindows five;
    host.Step(1.0f / 60.0f);
    WidgetManager& manager = WidgetManager::Instance();
    engine::Ref<WidgetCollectHelper> helper = manager.GetWidgetCollectHelper();
    const std::vector<engine::Ref<MovableWidget>> others(five.windows.begin() + 1, five.windows.end());
    for (auto _ : state) {
        // Back on top of each other, then gathered at once and the first one's overlaps pushed.
        for (std::size_t i = 0; i < five.windows.size(); ++i)
            five.windows[i]->ResetTransform(engine::Vector3(0.3f * static_cast<float>(i) - 0.6f, 0.0f, 2.0f),
                                            engine::Quaternion::identity, engine::Vector3::one);
        helper->CurrentWidgetCollectState = WidgetCollectStateEnum::COLLECT_READY;
        manager.CollectAllWidgets(true);
        manager.AvoidWidgetCollision(five.windows[0], others);
    }
}
BENCHMARK(BM_CollectFiveWindowsWithOverlapCascade)->Unit(benchmark::kMicrosecond);

void BM_SurroundLayoutStepFiveWindows(benchmark::State& state) {
    engine::Host host;
    FiveWindows five;
    host.Step(1.0f / 60.0f);
    engine::Ref<WidgetCollectHelper> helper = WidgetManager::Instance().GetWidgetCollectHelper();
    helper->EnterCircleLayout(five.windows[2]);
    float yaw = 0.0f;
    for (auto _ : state) {
        // The held main window turns a little every frame and the others follow it.
        five.windows[2]->transform()->SetRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
        yaw += 0.1f;
        helper->ArrangeCircleLayout();
    }
    state.counters["windows"] = static_cast<double>(helper->widgetsInCircle().size());
    helper->RemoveOtherWidgetsFromCircleWidget();
}
BENCHMARK(BM_SurroundLayoutStepFiveWindows)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
