// The home frame's wall of slots. The late-update pass over 60 frames and 23 x 9 placeholders in
// edit mode while the wall turns within its borders, and while it is dragged far past them so
// that frames are switched off and on (goal 100 us a frame, no allocation), against a baseline
// that only writes the same poses; FindIdleSlot for a 1x1 block on a wall whose 40 middle slots of
// the middle row (or of all three searched rows) are busy (goal 20 us a search), against a
// baseline that reads every slot's state once; a frame of the host with 40 idle frame views on
// the wall at rest (goal 50 us of the views' own, no allocation), against the same wall whose
// view components were taken off; the build of a wall of 60 frames through the frame-view
// manager (reported); and a frame of the host with 41 application frames, one of them hovered
// with the laser moving on it, where the icons' hover effects cost 30 us at most and the tweens
// they aim anew every frame allocate nothing, against the same wall without the effects.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "home/frame/layout/FrameInfiniteCircleLayout.h"
#include "home/frame/FrameViewMenu.h"
#include "home/frame/layout/FrameLayoutTemplates.h"
#include "home/frame/model/FrameInfo.h"
#include "home/frame/views/FrameViewBase.h"
#include "home/frame/views/FrameViewManager.h"
#include "home/frame/views/CommonAppIconEffect.h"
#include "home/frame/views/FrameViewAppIcon.h"
#include "home/frame/views/FrameViewTemplates.h"
#include "framework/applist/AppInfo.h"
#include "sdk/input/tests/support/ScriptedPointer.h"

#include "AllocationCounter.h"

namespace {

using namespace dirudu;
using engine::Vector2Int;

// The home wall with 23 columns (11 left, 12 right), its placeholders shown, and 60 frames of one
// slot, each with a child as a frame view has, placed by the search.
struct BusyWall {
    BusyWall() {
        FrameLayoutTemplates::Register();
        anchor = engine::SceneObject::Create("Anchor");
        layout = std::make_shared<FrameInfiniteCircleLayout>(FrameInfiniteCircleLayout::LayoutConfig{});
        layout->CreateLayout(anchor->transform());
        layout->SetHorizontalExtend(-11, 12);
        layout->ShowPlaceHolders(true);
        for (int i = 0; i < 60; ++i) {
            Vector2Int pos;
            if (!layout->FindIdleSlot({1, 1}, pos)) break;
            engine::Ref<engine::SceneObject> frame = engine::SceneObject::Create("Frame", layout->GetRootTransform());
            engine::SceneObject::Create("Content", frame->transform());
            layout->AttachChild(frame->transform(), pos, {1, 1});
            layout->SetSlotIdle(pos, {1, 1}, false);
            ++frames;
        }
    }
    engine::Ref<engine::SceneObject> anchor;
    std::shared_ptr<FrameInfiniteCircleLayout> layout;
    int frames = 0;
};

void BM_LateUpdatePass(benchmark::State& state) {
    engine::Host host;
    BusyWall wall;
    host.Step(1.0f / 60.0f);
    const bool pastTheEnds = state.range(0) != 0;
    float step = pastTheEnds ? -5.0f : -2.0f;
    g_Allocations = 0;
    g_Counting = true;
    for (auto _ : state) {
        if (pastTheEnds) {
            // Dragged 10 m past either end and back, 0.2 m a frame, so frames leave and enter the
            // drawer and are switched off and on.
            wall.layout->HorizontalRotate(step, true);
            if (std::abs(wall.layout->DrawerCenter()) > 10.0f) step = -step;
        } else if (!wall.layout->HorizontalRotate(step, false)) {
            // Turned back and forth between its borders, where the whole canvas stays in the drawer.
            step = -step;
        }
        wall.layout->LateUpdate(1.0f / 60.0f);
    }
    g_Counting = false;
    state.counters["frames"] = wall.frames;
    state.counters["entries"] = static_cast<double>(wall.layout->Children().size());
    ReportAllocationsPerFrame(state);
}
// Arg 0: turned within the borders; arg 1: dragged far past them.
BENCHMARK(BM_LateUpdatePass)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same objects given precomputed poses, without the layout's mapping or drawer tests.
void BM_LateUpdateBaselinePosesOnly(benchmark::State& state) {
    engine::Host host;
    BusyWall wall;
    host.Step(1.0f / 60.0f);
    std::vector<engine::Ref<engine::Transform>> objects;
    std::vector<engine::Pose> poses;
    for (const auto& [id, info] : wall.layout->Children()) {
        objects.push_back(info.transform);
        poses.push_back(info.pose);
    }
    std::size_t shift = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < objects.size(); ++i) {
            const engine::Pose& pose = poses[(i + shift) % poses.size()];
            objects[i]->sceneObject()->SetActive(true);
            objects[i]->SetLocalPositionAndRotation(pose.position, pose.rotation);
        }
        ++shift;
    }
    state.counters["entries"] = static_cast<double>(objects.size());
}
BENCHMARK(BM_LateUpdateBaselinePosesOnly)->Unit(benchmark::kMicrosecond);

// The home wall grown to 23 columns a side, with the 40 middle columns (-20 … 19) busy in the
// middle row (arg 1) or in all three rows the search tries (arg 3).
std::shared_ptr<FrameInfiniteCircleLayout> SearchWall(int busyRows) {
    auto layout = std::make_shared<FrameInfiniteCircleLayout>(FrameInfiniteCircleLayout::LayoutConfig{});
    layout->CreateLayout(engine::SceneObject::Create("Anchor")->transform());
    layout->SetHorizontalExtend(-20, 20);
    for (int x = -20; x < 20; ++x)
        for (int y = busyRows == 1 ? 0 : -1; y <= (busyRows == 1 ? 0 : 1); ++y) layout->SetSlotIdle({x, y}, false);
    layout->KeepBestLayout();
    return layout;
}

void BM_FindIdleSlot(benchmark::State& state) {
    engine::Host host;
    std::shared_ptr<FrameInfiniteCircleLayout> layout = SearchWall(static_cast<int>(state.range(0)));
    Vector2Int pos;
    for (auto _ : state) {
        benchmark::DoNotOptimize(layout->FindIdleSlot({1, 1}, pos));
        benchmark::DoNotOptimize(pos);
    }
    state.counters["found_x"] = pos.x;
    state.counters["found_y"] = pos.y;
    state.counters["columns"] = layout->LeftColumnCount() + layout->RightColumnCount();
}
BENCHMARK(BM_FindIdleSlot)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

// Every slot's state read once, one slot at a time.
void BM_FindIdleSlotBaselineReadEverySlot(benchmark::State& state) {
    engine::Host host;
    std::shared_ptr<FrameInfiniteCircleLayout> layout = SearchWall(3);
    const int left = layout->LeftColumnCount(), right = layout->RightColumnCount(), half = layout->Rows() / 2;
    for (auto _ : state) {
        int idle = 0;
        for (int x = -left; x < right; ++x)
            for (int y = -half; y <= half; ++y) idle += layout->GetSlotIdle({x, y}) ? 1 : 0;
        benchmark::DoNotOptimize(idle);
    }
}
BENCHMARK(BM_FindIdleSlotBaselineReadEverySlot)->Unit(benchmark::kMicrosecond);

// The home wall under a menu with `count` one-slot frames of the week-day template, built as the
// frame mediator builds it.
struct ViewWall {
    explicit ViewWall(int count) {
        FrameLayoutTemplates::Register();
        FrameViewTemplates::Register();
        menu = engine::SceneObject::Create("FrameViewMenu")->AddComponent<FrameViewMenu>();
        manager = std::make_unique<FrameViewManager>(menu);
        for (int i = 0; i < count; ++i) {
            auto frame = std::make_shared<FrameInfo>("frame-" + std::to_string(i), FrameType::SysWeekDay);
            frame->position = {i % 20 - 10, i / 20};
            frames.push_back(frame);
            if (engine::Ref<FrameViewBase> view = manager->GetOrCreateFrameView(*frame)) view->FeedData(frame);
        }
        manager->FrameLayout()->KeepBestLayout();
    }
    ~ViewWall() { manager->Dispose(); }
    engine::Ref<FrameViewMenu> menu;
    std::unique_ptr<FrameViewManager> manager;
    FrameInfoList frames;
};

void IdleFrames(benchmark::State& state, bool withViews) {
    engine::Host host;
    ViewWall wall(40);
    if (!withViews)
        for (const auto& [id, view] : wall.manager->allFrameViews()) engine::Object::DestroyImmediate(view);
    for (int i = 0; i < 5; ++i) host.Step(1.0f / 60.0f);
    g_Allocations = 0;
    g_Counting = true;
    for (auto _ : state) host.Step(1.0f / 60.0f);
    g_Counting = false;
    state.counters["views"] = withViews ? static_cast<double>(wall.manager->allFrameViews().size()) : 0.0;
    ReportAllocationsPerFrame(state);
}

void BM_IdleFrameViews(benchmark::State& state) { IdleFrames(state, true); }
BENCHMARK(BM_IdleFrameViews)->Unit(benchmark::kMicrosecond);

// The same objects on the same wall without their view components.
void BM_IdleFrameViewsBaselineNoViews(benchmark::State& state) { IdleFrames(state, false); }
BENCHMARK(BM_IdleFrameViewsBaselineNoViews)->Unit(benchmark::kMicrosecond);

void BM_BuildWallOf60(benchmark::State& state) {
    engine::Host host;
    for (auto _ : state) {
        ViewWall wall(60);
        benchmark::DoNotOptimize(wall.manager->allFrameViews().size());
        state.PauseTiming();
        wall.manager->Dispose();
        host.Step(1.0f / 60.0f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildWallOf60)->Unit(benchmark::kMillisecond);

// 41 application frames of bundles (which keep their template's picture, so nothing loads), the
// first one hovered by a laser whose point circles on it.
void IconEffects(benchmark::State& state, bool withEffects) {
    engine::Host host;
    dirudu::testing::ScriptedPointer pointer;
    FrameLayoutTemplates::Register();
    FrameViewTemplates::Register();
    engine::Ref<FrameViewMenu> menu = engine::SceneObject::Create("FrameViewMenu")->AddComponent<FrameViewMenu>();
    FrameViewManager manager(menu);
    FrameInfoList frames;
    std::vector<engine::Ref<FrameViewAppIcon>> views;
    for (int i = 0; i < 41; ++i) {
        auto entry = std::make_shared<AppInfo>(APPType::Bundle, "Bundle", "bench.bundle" + std::to_string(i),
                                               std::vector<std::string>{"a.b"});
        auto frame = std::make_shared<FrameInfo>(entry);
        frame->position = {i % 20 - 10, i / 20};
        frames.push_back(frame);
        if (engine::Ref<FrameViewBase> view = manager.GetOrCreateFrameView(*frame)) {
            view->FeedData(frame);
            views.push_back(view.As<FrameViewAppIcon>());
        }
    }
    manager.FrameLayout()->KeepBestLayout();
    if (views.size() != 41 || !views.front()) {
        state.SkipWithError("the application frames were not made");
        return;
    }
    int effects = 0;
    for (const engine::Ref<FrameViewAppIcon>& view : views) {
        engine::Ref<CommonAppIconEffect> effect = view->sceneObject()->GetComponentInChildren<CommonAppIconEffect>();
        if (!effect) continue;
        ++effects;
        if (!withEffects) engine::Object::DestroyImmediate(effect);
    }
    for (int i = 0; i < 5; ++i) host.Step(1.0f / 60.0f);
    engine::Ref<FrameViewAppIcon> hovered = views.front();
    if (engine::Ref<CommonAppIconEffect> effect = hovered->sceneObject()->GetComponentInChildren<CommonAppIconEffect>())
        effect->OnHover();
    const engine::Vector3 centre = hovered->transform()->position();
    float angle = 0.0f;
    auto aim = [&] {
        angle += 0.1f;
        pointer.Hit(hovered->sceneObject(), centre + engine::Vector3(0.03f * std::cos(angle), 0.03f * std::sin(angle), 0.0f));
    };
    // A second of hovering first, so the icon has grown to its hover scale before the timing.
    for (int i = 0; i < 60; ++i) {
        aim();
        host.Step(1.0f / 60.0f);
    }
    g_Allocations = 0;
    g_Counting = true;
    for (auto _ : state) {
        aim();
        host.Step(1.0f / 60.0f);
    }
    g_Counting = false;
    // The hovered icon has to have followed the laser, or the figure measures nothing.
    if (withEffects) {
        engine::Ref<CommonAppIconEffect> effect = hovered->sceneObject()->GetComponentInChildren<CommonAppIconEffect>();
        const float grown = effect ? effect->transform()->localScale().x / effect->startScale.x : 0.0f;
        if (!effect || effect->IsIdle() || grown < 1.2f) state.SkipWithError("the hovered icon did not follow the laser");
        state.counters["hovered_scale"] = grown;
    }
    state.counters["effects"] = withEffects ? effects : 0;
    ReportAllocationsPerFrame(state);
    manager.Dispose();
}

void BM_AppIconEffectsOneHovered(benchmark::State& state) { IconEffects(state, true); }
BENCHMARK(BM_AppIconEffectsOneHovered)->Unit(benchmark::kMicrosecond);

// The same wall and laser with the effect components taken off.
void BM_AppIconEffectsBaselineNoEffects(benchmark::State& state) { IconEffects(state, false); }
BENCHMARK(BM_AppIconEffectsBaselineNoEffects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
