// UI kit views: laying out a page view of 20 pages with 24 icons each, and a frame of that view
// with nothing changed, which must do no layout work; the helix scroll view's frame step with 48
// items under a dragging finger.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/interaction/FocusTrigger.h"
#include "sdk/input/tests/support/ScriptedPointer.h"
#include "ui/buttons/MXTweenButton.h"
#include "ui/views/helix/HelixScrollItem.h"
#include "ui/views/helix/InfiniteHelixScrollView.h"
#include "ui/views/paging/MXPageView.h"

namespace {

using engine::Ref;
using engine::RectTransform;
using engine::SceneObject;

// Times two UI kit views, each built in code by a scene struct that owns its host and steps frames
// until the view is ready. Pages and helix items come from templates registered under a path, and
// each view is given the same path as its prefab name, so registration has to come before the view
// creates anything. The page view is timed once for a forced layout and once for whole idle
// frames. The helix is timed by calling its scrolling step directly, with touch input written into
// the shared controller state.
Ref<RectTransform> MakeRect(const char* name, const Ref<engine::Transform>& parent, engine::Vector2 size) {
    Ref<RectTransform> rect = SceneObject::Create(name, parent)->AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    return rect;
}

// The host is the first member, so it exists before any scene object is made and is destroyed
// after the references below it.
struct PageViewScene {
    engine::Host host;
    Ref<RectTransform> content;
    Ref<dirudu::MXPageView> view;

    PageViewScene() {
        // Runs for each page made, so every page has a grid and 24 icons of its own, 480 icons
        // over 20 pages. Without spacing, six cells of 180 fit into the width of 1200, which gives
        // four rows, 720 of the 800 units in height.
        engine::Templates::Register("Views/Bench/IconPage", [] {
            Ref<RectTransform> page = MakeRect("Page", nullptr, {1200, 800});
            Ref<engine::GridLayoutGroup> grid = page->sceneObject()->AddComponent<engine::GridLayoutGroup>();
            grid->SetCellSize({180, 180});
            for (int icon = 0; icon < 24; ++icon) MakeRect("Icon", page, {180, 180});
            return page->sceneObject();
        });
        Ref<RectTransform> root = MakeRect("Canvas", nullptr, {1200, 800});
        root->sceneObject()->AddComponent<engine::Canvas>();
        Ref<RectTransform> viewRect = MakeRect("PageView", root, {1200, 800});
        // Kept inactive while the scroll view, the content and the page prefab are set, so the
        // view does not become active with half its fields empty.
        viewRect->sceneObject()->SetActive(false);
        Ref<engine::ScrollRect> scroll = viewRect->sceneObject()->AddComponent<engine::ScrollRect>();
        content = MakeRect("Content", viewRect, {1200, 800});
        scroll->SetContent(content);
        view = viewRect->sceneObject()->AddComponent<dirudu::MXPageView>();
        view->m_PagePrefab = "Views/Bench/IconPage";
        viewRect->sceneObject()->SetActive(true);
        for (int page = 0; page < 20; ++page) view->AddPage();
        host.RunFrames(2);
    }
};

// Sizes every page to the viewport and lays the content and the pages' icon grids out again.
void BM_PageViewLayoutRebuild(benchmark::State& state) {
    PageViewScene scene;
    for (auto _ : state) {
        // The order counts: the pages get their size first, and the rebuild then lays out the
        // grids inside them. The other way round it would work from the earlier sizes.
        scene.view->InitializationPage();
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(scene.content);
    }
    // Asked of the view and not written as 20, so the report shows how many pages were really laid
    // out.
    state.counters["pages"] = scene.view->TotalPageCount();
}
BENCHMARK(BM_PageViewLayoutRebuild)->Unit(benchmark::kMicrosecond);

// A whole frame of the settled view.
void BM_PageViewIdleFrame(benchmark::State& state) {
    PageViewScene scene;
    // Page 3 of 20 has neighbours on both sides. The turn and two more frames come before the
    // loop, so only a view at rest is timed.
    scene.view->TurnToPage(3, true);
    scene.host.RunFrames(2);
    for (auto _ : state) scene.host.RunFrames(1);
}
BENCHMARK(BM_PageViewIdleFrame)->Unit(benchmark::kMicrosecond);

// 48 pictures on the helix, flown in and unlocked, focused by the laser.
struct HelixScene {
    engine::Host host;
    std::unique_ptr<dirudu::testing::ScriptedPointer> pointer = std::make_unique<dirudu::testing::ScriptedPointer>();
    Ref<dirudu::InfiniteHelixScrollView> view;

    HelixScene() {
        // The focus trigger: a box 2 m ahead of the laser.
        Ref<SceneObject> focus = SceneObject::Create("Focus");
        focus->transform()->SetPosition(engine::Vector3(0, 0, 2));
        focus->AddComponent<engine::BoxCollider>();
        Ref<dirudu::FocusTrigger> trigger = focus->AddComponent<dirudu::FocusTrigger>();
        // Builds the chain Item, Offset, Content, Button and hands each part to the item's fields,
        // so the item has separate transforms for its offset and its content.
        engine::Templates::Register("Views/Bench/HelixItem", [] {
            Ref<SceneObject> root = SceneObject::Create("Item");
            Ref<dirudu::HelixScrollItem> item = root->AddComponent<dirudu::HelixScrollItem>();
            item->m_OffsetAnchor = SceneObject::Create("Offset", root->transform())->transform();
            Ref<SceneObject> content = SceneObject::Create("Content", item->m_OffsetAnchor);
            item->m_ContentAnchor = content->transform();
            Ref<engine::MeshRenderer> renderer = content->AddComponent<engine::MeshRenderer>();
            // Created inside the template, so each item has its own material; one made outside
            // would be the same object for all 48.
            renderer->SetSharedMaterial(engine::Object::New<engine::Material>(engine::Shader::Find("Unlit/Texture")));
            item->m_ContentRenderer = renderer;
            item->m_MXButton = SceneObject::Create("Button", content->transform())->AddComponent<dirudu::MXTweenButton>();
            return root;
        });
        Ref<SceneObject> root = SceneObject::Create("Helix");
        view = root->AddComponent<dirudu::InfiniteHelixScrollView>();
        view->m_HelixScrollItemPrefab = "Views/Bench/HelixItem";
        view->wallRoot = SceneObject::Create("Wall", root->transform())->transform();
        view->helixRoot = SceneObject::Create("HelixRoot", root->transform())->transform();
        view->m_FocusTrigger = trigger;
        // The prefab name, both roots and the focus trigger are set before this call, which starts
        // the view with its 48 items.
        view->Init(48, 8, 6);
        view->SwitchDisplayState(dirudu::DisplayState::Helix, true);
        // One second's worth of frames at 60 a second for the fly-in to end and the laser to find
        // the focus box; the benchmark checks the focus before it starts timing.
        host.RunFrames(60);
    }
};

// The step of one frame while a finger drags: every item moves, wraps, turns and fades.
void BM_HelixScrollFrameStep(benchmark::State& state) {
    HelixScene scene;
    if (!scene.view->m_FocusTrigger->IsFocusing()) {
        state.SkipWithError("the laser does not focus the helix");
        return;
    }
    // A reference into the shared input state, so the two writes below reach the view. No host
    // frame runs in the loop, and the finger stays down with the same movement for every step.
    dirudu::ControllerState& controller =
        dirudu::ZVInput::States()[dirudu::ZVInput::GetStateIndex(dirudu::ZVInput::DomainHand())];
    controller.isTouching = true;
    controller.deltaTouch = engine::Vector2(0.01f, 0.0f);
    // Only the view's own step is timed, not the rest of a frame. Each pass drags by another 0.01,
    // so 100 passes add up to 1.0; the items wrap, so the drag can go on for any number of
    // iterations.
    for (auto _ : state) scene.view->UpdateScrolling();
    state.counters["items"] = 48;
    // The input state outlives this scene; without the reset the finger would still be down in a
    // later run.
    dirudu::ZVInput::Reset();
}
BENCHMARK(BM_HelixScrollFrameStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
