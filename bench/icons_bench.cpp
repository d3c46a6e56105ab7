// The icon pages: filling a view with 60 groups over 8 pages and its first layout; the layout
// work of a frame with nothing dirty and three active pages of 8 groups (goal: at most 5 us, no
// work beyond the dirty checks), against the same frame with every page dirty; and the
// re-arrangement after one insert (goal: at most 100 us), against a re-arrangement of the
// settled view. The application icons: a frame of 100 icons in 8 groups outside edit mode, one
// hovered by a laser whose point circles on it (goal: at most 100 us for the icons, their effects
// and anchors, no allocation), against the same frame with the effects and anchors taken off;
// and entering edit mode with the 100 shakes started. The icon groups: the per-frame width and
// side-area step of 30 group panels of 8 icons each (goal: at most 50 us), against the same
// frame's icons and anchors alone; and sorting 200 labels with the drawer's culture-aware order in
// English, German and Chinese (reported), against a plain byte-order sort of the same labels.
// The editing: the drag step of a carried icon over 20 groups on 3 pages, its laser sweeping the
// cells, side areas and a recycle button (goal: at most 50 us a frame), against the same sweep's
// ray alone; and storing a layout of those 20 groups (reported), against writing the same text
// straight to a file.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "home/icons/pages/GroupBase.h"
#include "home/icons/pages/PageItem.h"
#include "home/icons/pages/PageScrolleView.h"
#include "home/icons/pages/PageTemplates.h"
#include "framework/applist/AppInfo.h"
#include "home/icons/AppIcon.h"
#include "home/icons/AppIconFactory.h"
#include "home/icons/AppIconInteractionEffect.h"
#include "home/icons/IconGroupMediator.h"
#include "home/icons/IconMotionAnchor.h"
#include "home/icons/groups/IconGrid.h"
#include "home/icons/groups/IconGroupEntity.h"
#include "home/icons/groups/IconGroupPanel.h"
#include "home/icons/groups/IconGroupSideArea.h"
#include "home/icons/groups/IconGroupVerticalLayout.h"
#include "home/icons/groups/IconGroupTemplates.h"
#include "home/icons/storage/RawAppIconsPanel.h"
#include "home/icons/storage/AppIconRecycleButton.h"
#include "home/icons/model/AppGroupProxy.h"
#include "framework/applist/AppIconGroupsData.h"
#include "framework/applist/persistence/PersistenceDataProxy.h"
#include "framework/persistence/DataPersistence.h"
#include "framework/persistence/LocalFilePersistence.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/math/Quaternion.h"
#include "mvc/Facade.h"
#include <filesystem>
#include <fstream>
#include "framework/settings/SharedSettings.h"
#include <algorithm>
#include "sdk/input/tests/support/ScriptedPointer.h"

#include "AllocationCounter.h"

namespace {

using engine::Ref;
using engine::SceneObject;

// Eight groups of this width fill a page of the template's view.
constexpr float kGroupWidth = 0.35f;

struct PagesScene {
    std::unique_ptr<engine::Host> host = std::make_unique<engine::Host>();
    Ref<dirudu::PageScrolleView> view;
    std::vector<dirudu::GroupBase*> groups;

    explicit PagesScene(int groupCount) {
        dirudu::PageTemplates::Register();
        Ref<SceneObject> object = SceneObject::Create("Pages");
        object->SetActive(false);
        view = object->AddComponent<dirudu::PageScrolleView>();
        view->radius = dirudu::PageTemplates::VIEW_RADIUS;
        view->pageWidth = dirudu::PageTemplates::VIEW_PAGE_WIDTH;
        view->pageHeight = dirudu::PageTemplates::VIEW_PAGE_HEIGHT;
        object->SetActive(true);
        for (int i = 0; i < groupCount; ++i) groups.push_back(MakeGroup(i));
    }
    static dirudu::GroupBase* MakeGroup(int index) {
        Ref<dirudu::GroupBase> group = SceneObject::Create("Group")->AddComponent<dirudu::GroupBase>();
        group->SetWidth(kGroupWidth);
        group->Index = index;
        return group.Get();
    }
    // What a frame of the view runs: the view's step, then the pages' steps.
    void LayoutStep() {
        view->Update();
        for (int p = 0; p < view->PageCount(); ++p) {
            dirudu::PageItem* page = view->GetPage(p);
            if (page->sceneObject()->activeInHierarchy()) page->LateUpdate();
        }
    }
};

void BM_FillDataAndFirstLayout(benchmark::State& state) {
    int pages = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<PagesScene>(60);
        state.ResumeTiming();
        scene->view->FillData(scene->groups);
        scene->LayoutStep();
        state.PauseTiming();
        pages = scene->view->PageCount();
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_FillDataAndFirstLayout)->Unit(benchmark::kMillisecond)->Iterations(50);

// Three pages of eight groups, all three active as during a turn, settled.
std::unique_ptr<PagesScene> ThreeActivePages() {
    auto scene = std::make_unique<PagesScene>(24);
    scene->view->FillData(scene->groups);
    scene->host->RunFrames(30);
    scene->view->MoveToNextPage();
    scene->host->RunFrames(30);
    scene->view->ActivePage(true);
    return scene;
}

void BM_IdleFrameLayoutWork(benchmark::State& state) {
    auto scene = ThreeActivePages();
    for (auto _ : state) scene->LayoutStep();
    state.counters["pages"] = scene->view->PageCount();
}
BENCHMARK(BM_IdleFrameLayoutWork)->Unit(benchmark::kMicrosecond);

// Baseline: the same frame with the view and every page dirty.
void BM_DirtyFrameLayoutWork(benchmark::State& state) {
    auto scene = ThreeActivePages();
    for (auto _ : state) {
        scene->view->SetDirty();
        scene->LayoutStep();
        scene->view->ActivePage(true);
        for (int p = 0; p < scene->view->PageCount(); ++p) scene->view->GetPage(p)->SetDirty();
        scene->LayoutStep();
    }
}
BENCHMARK(BM_DirtyFrameLayoutWork)->Unit(benchmark::kMicrosecond);

// One group inserted at the front of the first of eight pages, its overflow passed on along the
// pages, then the re-arrangement and the dirty pages' layout.
void BM_RerangePageAfterInsert(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<PagesScene>(60);
        scene->view->FillData(scene->groups);
        scene->host->RunFrames(2);
        dirudu::GroupBase* inserted = PagesScene::MakeGroup(60);
        state.ResumeTiming();
        scene->view->Insert(0, -1, inserted);
        scene->LayoutStep();
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RerangePageAfterInsert)->Unit(benchmark::kMicrosecond)->Iterations(200);

// Baseline: the re-arrangement and layout of the settled view without an insert.
void BM_RerangePageSettled(benchmark::State& state) {
    auto scene = std::make_unique<PagesScene>(60);
    scene->view->FillData(scene->groups);
    scene->host->RunFrames(2);
    for (auto _ : state) {
        scene->view->SetDirty();
        scene->LayoutStep();
    }
}
BENCHMARK(BM_RerangePageSettled)->Unit(benchmark::kMicrosecond);

// 100 icons of bundles (which keep their template's picture, so nothing loads) on their anchors
// in the cells of 8 groups.
struct IconsScene {
    std::unique_ptr<engine::Host> host = std::make_unique<engine::Host>();
    std::vector<Ref<dirudu::AppIcon>> icons;

    IconsScene() {
        dirudu::AppIconFactory::RegisterTemplates();
        for (int g = 0; g < 8; ++g) {
            Ref<SceneObject> group = SceneObject::Create("Group");
            group->transform()->SetPosition(engine::Vector3(0.4f * static_cast<float>(g) - 1.4f, 0.0f, 2.5f));
            for (int i = g * 100 / 8; i < (g + 1) * 100 / 8; ++i) {
                auto entry = std::make_shared<dirudu::AppInfo>(dirudu::APPType::Bundle, "Bundle",
                                                               "bench.bundle" + std::to_string(i),
                                                               std::vector<std::string>{"a.b"});
                Ref<dirudu::AppIcon> icon = dirudu::AppIconFactory::CreateAppIcon(*entry);
                if (!icon) continue;
                icon->Init(entry);
                Ref<SceneObject> cell = SceneObject::Create("Cell", group->transform());
                const int k = i - g * 100 / 8;
                cell->transform()->SetLocalPosition(engine::Vector3(0.12f * static_cast<float>(k / 4), -0.12f * static_cast<float>(k % 4), 0.0f));
                icon->GetOrCreateMotionAnchor()->SetTargetGrid(cell->AddComponent<dirudu::IconGrid>());
                icons.push_back(icon);
            }
        }
    }
};

void IconFrames(benchmark::State& state, bool withEffectsAndAnchors) {
    IconsScene scene;
    dirudu::testing::ScriptedPointer pointer;
    if (scene.icons.size() != 100) {
        state.SkipWithError("the icons were not made");
        return;
    }
    if (!withEffectsAndAnchors)
        for (const Ref<dirudu::AppIcon>& icon : scene.icons) {
            engine::Object::DestroyImmediate(icon->sceneObject()->GetComponentInChildren<dirudu::AppIconInteractionEffect>());
            engine::Object::DestroyImmediate(icon->motionAnchor);
        }
    scene.host->RunFrames(5);
    Ref<dirudu::AppIcon> hovered = scene.icons.front();
    hovered->Hover();
    const engine::Vector3 centre = hovered->transform()->position();
    float angle = 0.0f;
    auto aim = [&] {
        angle += 0.1f;
        pointer.Hit(hovered->sceneObject(), centre + engine::Vector3(0.03f * std::cos(angle), 0.03f * std::sin(angle), 0.0f));
    };
    // A second of hovering first, so the icon has grown to its hover scale before the timing.
    for (int i = 0; i < 60; ++i) {
        aim();
        scene.host->Step(1.0f / 60.0f);
    }
    g_Allocations = 0;
    g_Counting = true;
    for (auto _ : state) {
        aim();
        scene.host->Step(1.0f / 60.0f);
    }
    g_Counting = false;
    if (withEffectsAndAnchors) {
        // The hovered icon has to have followed the laser, or the figure measures nothing.
        Ref<dirudu::AppIconInteractionEffect> effect =
            hovered->sceneObject()->GetComponentInChildren<dirudu::AppIconInteractionEffect>();
        const float grown = effect ? effect->transform()->localScale().x / effect->startScale.x : 0.0f;
        if (!effect || effect->IsIdle() || grown < 1.2f) state.SkipWithError("the hovered icon did not follow the laser");
        state.counters["hovered_scale"] = grown;
    }
    state.counters["icons"] = static_cast<double>(scene.icons.size());
    ReportAllocationsPerFrame(state);
}

void BM_IconsFrameOneHovered(benchmark::State& state) { IconFrames(state, true); }
BENCHMARK(BM_IconsFrameOneHovered)->Unit(benchmark::kMicrosecond);

// The same icons and laser without their effects and anchors.
void BM_IconsFrameBaselineNoEffectsOrAnchors(benchmark::State& state) { IconFrames(state, false); }
BENCHMARK(BM_IconsFrameBaselineNoEffectsOrAnchors)->Unit(benchmark::kMicrosecond);

// Edit mode switched on with every icon's shake started; the first entry builds the shakes.
void BM_EnterEditModeWith100Shakes(benchmark::State& state) {
    IconsScene scene;
    bool first = true;
    double firstMicroseconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        dirudu::IconGroupMediator::SetIconEditorMode(true);
        for (const Ref<dirudu::AppIcon>& icon : scene.icons) icon->OnEnterEditorMode();
        if (first) {
            firstMicroseconds = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
            first = false;
        }
        state.PauseTiming();
        dirudu::IconGroupMediator::SetIconEditorMode(false);
        for (const Ref<dirudu::AppIcon>& icon : scene.icons) icon->OnExitEditorMode();
        scene.host->Step(1.0f / 60.0f);
        state.ResumeTiming();
    }
    int shaking = 0;
    for (const Ref<dirudu::AppIcon>& icon : scene.icons) shaking += icon->ShakeTween() ? 1 : 0;
    state.counters["shakes"] = shaking;
    state.counters["first_entry_us"] = firstMicroseconds;
}
BENCHMARK(BM_EnterEditModeWith100Shakes)->Unit(benchmark::kMicrosecond);

// 30 groups of 8 icons each from the classic template, settled.
struct GroupsScene {
    std::unique_ptr<engine::Host> host = std::make_unique<engine::Host>();
    dirudu::IconGroupMediator mediator;
    std::vector<Ref<dirudu::IconGroupPanel>> panels;

    GroupsScene() {
        dirudu::AppIconFactory::RegisterTemplates();
        dirudu::IconGroupTemplates::Register();
        for (int g = 0; g < 30; ++g) {
            Ref<dirudu::IconGroupEntity> entity = mediator.CreateNewGroup("Group " + std::to_string(g));
            if (!entity) return;
            entity->IsFirstInPage = g % 6 == 0;
            entity->IsLastInPage = g % 6 == 5;
            for (int i = 0; i < 8; ++i) {
                auto entry = std::make_shared<dirudu::AppInfo>(dirudu::APPType::Bundle, "Bundle",
                                                               "bench.group" + std::to_string(g * 8 + i),
                                                               std::vector<std::string>{"a.b"});
                Ref<dirudu::AppIcon> icon = dirudu::AppIconFactory::CreateAppIcon(*entry);
                icon->Init(entry);
                entity->iconGroupPanel->PlaceMotionAnchorToLast(icon->GetOrCreateMotionAnchor());
            }
            panels.push_back(entity->iconGroupPanel);
        }
        host->RunFrames(30);
    }
};

// The panels' own frame step: the width check and the side areas' states and hover steps.
void BM_GroupPanelsWidthAndSideAreaStep(benchmark::State& state) {
    GroupsScene scene;
    if (scene.panels.size() != 30) {
        state.SkipWithError("the groups were not made");
        return;
    }
    g_Allocations = 0;
    g_Counting = true;
    for (auto _ : state)
        for (const Ref<dirudu::IconGroupPanel>& panel : scene.panels) {
            panel->Update();
            panel->m_IconGroupSideArea_Right->Update();
            if (panel->m_IconGroupSideArea_Left->sceneObject()->activeInHierarchy()) panel->m_IconGroupSideArea_Left->Update();
        }
    g_Counting = false;
    state.counters["panels"] = static_cast<double>(scene.panels.size());
    ReportAllocationsPerFrame(state);
}
BENCHMARK(BM_GroupPanelsWidthAndSideAreaStep)->Unit(benchmark::kMicrosecond);

// Baseline: the anchors' steps of the same 240 icons in the same frame.
void BM_GroupPanelsBaselineAnchorSteps(benchmark::State& state) {
    GroupsScene scene;
    std::vector<Ref<dirudu::IconMotionAnchor>> anchors;
    for (const Ref<dirudu::IconGroupPanel>& panel : scene.panels)
        for (const Ref<dirudu::IconMotionAnchor>& anchor : panel->IconMotionAnchors()) anchors.push_back(anchor);
    for (auto _ : state)
        for (const Ref<dirudu::IconMotionAnchor>& anchor : anchors) anchor->Update();
    state.counters["anchors"] = static_cast<double>(anchors.size());
}
BENCHMARK(BM_GroupPanelsBaselineAnchorSteps)->Unit(benchmark::kMicrosecond);

// 200 labels: Latin words with accents, digits first, and ideographs, in a fixed shuffle.
std::vector<std::string> Labels() {
    const char* stems[] = {"Alpha", "éclair", "Zebra", "übung", "7 Days", "地图", "音乐", "Ärger", "bravo", "Øre"};
    std::vector<std::string> labels;
    for (int i = 0; i < 200; ++i) labels.push_back(std::string(stems[(i * 7) % 10]) + " " + std::to_string((i * 37) % 200));
    return labels;
}

void SortLabels(benchmark::State& state, const char* language) {
    engine::Host host;
    dirudu::SharedSettings::_Language() = language;
    const std::vector<std::string> labels = Labels();
    for (auto _ : state) {
        std::vector<std::string> sorted = labels;
        std::sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
            return dirudu::RawAppIconsPanel::CompareLabel(a, b) < 0;
        });
        benchmark::DoNotOptimize(sorted.data());
    }
    dirudu::SharedSettings::_Language().clear();
}
void BM_SortLabels200English(benchmark::State& state) { SortLabels(state, "en"); }
BENCHMARK(BM_SortLabels200English)->Unit(benchmark::kMicrosecond);
void BM_SortLabels200German(benchmark::State& state) { SortLabels(state, "de"); }
BENCHMARK(BM_SortLabels200German)->Unit(benchmark::kMicrosecond);
void BM_SortLabels200Chinese(benchmark::State& state) { SortLabels(state, "zh"); }
BENCHMARK(BM_SortLabels200Chinese)->Unit(benchmark::kMicrosecond);

// Baseline: the same labels in byte order.
void BM_SortLabels200BaselineByteOrder(benchmark::State& state) {
    const std::vector<std::string> labels = Labels();
    for (auto _ : state) {
        std::vector<std::string> sorted = labels;
        std::sort(sorted.begin(), sorted.end());
        benchmark::DoNotOptimize(sorted.data());
    }
}
BENCHMARK(BM_SortLabels200BaselineByteOrder)->Unit(benchmark::kMicrosecond);

constexpr int kDragGroupIcons = 12;

// 20 full icon groups on the pages' cylinder (three pages), a recycle button under the
// first page, edit mode on and one more icon carried by the laser at the cylinder's axis.
struct DragScene {
    std::unique_ptr<engine::Host> host = std::make_unique<engine::Host>();
    std::unique_ptr<dirudu::testing::ScriptedPointer> pointer = std::make_unique<dirudu::testing::ScriptedPointer>();
    dirudu::IconGroupMediator mediator;
    Ref<dirudu::PageScrolleView> view;
    std::vector<Ref<dirudu::IconGroupEntity>> groups;
    Ref<engine::Transform> laser;
    Ref<dirudu::AppIcon> carried;
    // What the laser sweeps over: the first page's cells and side areas, then the button.
    std::vector<engine::Vector3> targets;

    DragScene() {
        dirudu::AppIconFactory::RegisterTemplates();
        dirudu::IconGroupTemplates::Register();
        dirudu::PageTemplates::Register();
        dirudu::IconGroupMediator::SetInstance(&mediator);
        Ref<SceneObject> object = SceneObject::Create("Pages");
        object->SetActive(false);
        view = object->AddComponent<dirudu::PageScrolleView>();
        view->radius = dirudu::PageTemplates::VIEW_RADIUS;
        view->pageWidth = dirudu::PageTemplates::VIEW_PAGE_WIDTH;
        view->pageHeight = dirudu::PageTemplates::VIEW_PAGE_HEIGHT;
        object->SetActive(true);
        std::vector<dirudu::GroupBase*> bases;
        int next = 0;
        for (int g = 0; g < 20; ++g) {
            Ref<dirudu::IconGroupEntity> entity = mediator.CreateNewGroup("Group " + std::to_string(g));
            if (!entity) return;
            for (int i = 0; i < kDragGroupIcons; ++i) entity->iconGroupPanel->PlaceMotionAnchorToLast(MakeIcon(next++)->GetOrCreateMotionAnchor());
            groups.push_back(entity);
            bases.push_back(entity.Get());
        }
        // The panels take their widths in their first frames, which the pages then lay out.
        host->RunFrames(5);
        view->FillData(bases);
        host->RunFrames(60);
        Ref<dirudu::ControllerAnchorsHelper> anchors = dirudu::ZVInput::AnchorsHelper();
        laser = anchors ? anchors->m_RightLaserAnchor : nullptr;
        if (!laser) return;
        for (const Ref<dirudu::IconGroupEntity>& entity : groups) {
            if (!entity->sceneObject()->activeInHierarchy()) continue;
            for (const Ref<dirudu::IconGrid>& grid : entity->iconGroupPanel->m_IconGroupVerticalLayout->IconGrids())
                targets.push_back(grid->transform()->position());
            for (const Ref<dirudu::IconGroupSideArea>& side :
                 {entity->iconGroupPanel->m_IconGroupSideArea_Left, entity->iconGroupPanel->m_IconGroupSideArea_Right})
                if (side && side->sceneObject()->activeInHierarchy()) targets.push_back(side->transform()->position());
        }
        const engine::Vector3 below = engine::Vector3(0.0f, -1.2f, dirudu::PageTemplates::VIEW_RADIUS * 0.9f);
        Ref<SceneObject> button = SceneObject::Create("Recycle");
        button->transform()->SetPosition(below);
        button->AddComponent<engine::BoxCollider>();
        button->AddComponent<dirudu::AppIconRecycleButton>();
        targets.push_back(below);
        dirudu::IconGroupMediator::SetIconEditorMode(true);
        carried = MakeIcon(next++);
        carried->GetOrCreateMotionAnchor()->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, 1.0f));
        Aim(0);
        mediator.OnPickUpIcon(carried);
    }
    ~DragScene() {
        dirudu::IconGroupMediator::SetIconEditorMode(false);
        dirudu::IconGroupMediator::SetInstance(nullptr);
    }
    static Ref<dirudu::AppIcon> MakeIcon(int n) {
        auto entry = std::make_shared<dirudu::AppInfo>(dirudu::APPType::Bundle, "Bundle", "bench.drag" + std::to_string(n),
                                                       std::vector<std::string>{"a.b"});
        Ref<dirudu::AppIcon> icon = dirudu::AppIconFactory::CreateAppIcon(*entry);
        icon->Init(entry);
        return icon;
    }
    void Aim(std::size_t i) {
        const engine::Vector3& target = targets[i % targets.size()];
        laser->SetRotation(engine::Quaternion::LookRotation(target - laser->position()));
    }
    bool Ready() const { return groups.size() == 20 && laser && targets.size() > 1 && mediator.IsCarryingIcon(); }
};

// A frame of the drag: the anchor placed, the ray, the hit grid placing it, a side area's or the
// button's hover; the laser moves to the next target each frame.
void BM_DragStep20GroupsOn3Pages(benchmark::State& state) {
    DragScene scene;
    if (!scene.Ready()) {
        state.SkipWithError("the drag scene was not made");
        return;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        scene.Aim(++i);
        scene.mediator.Update();
    }
    state.counters["pages"] = scene.view->PageCount();
    state.counters["targets"] = static_cast<double>(scene.targets.size());
}
BENCHMARK(BM_DragStep20GroupsOn3Pages)->Unit(benchmark::kMicrosecond);

// Baseline: the same sweep with only the ray cast.
void BM_DragStepBaselineRayAlone(benchmark::State& state) {
    DragScene scene;
    if (!scene.Ready()) {
        state.SkipWithError("the drag scene was not made");
        return;
    }
    std::size_t i = 0;
    int hits = 0;
    for (auto _ : state) {
        scene.Aim(++i);
        engine::RaycastHit hit;
        hits += engine::Physics::Raycast(scene.laser->position(), scene.laser->forward(), hit,
                                         dirudu::IconGroupMediator::RAYCAST_DISTANCE) ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit_ratio"] = benchmark::Counter(hits, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DragStepBaselineRayAlone)->Unit(benchmark::kMicrosecond);

// The 20 groups of the drag scene in the groups model, stored under a temporary folder.
struct SaveScene {
    DragScene drag;
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "dirudu-icons-bench-store";
    std::shared_ptr<dirudu::AppGroupProxy> proxy = std::make_shared<dirudu::AppGroupProxy>();

    SaveScene() {
        mvc::Facade::GetInstance("IconsBench")->RegisterProxy(proxy);
        std::filesystem::create_directories(folder);
        dirudu::DataPersistence::SetPersistence(std::make_unique<dirudu::LocalFilePersistence>(folder.string()));
        std::vector<dirudu::GroupBase*> bases;
        for (const Ref<dirudu::IconGroupEntity>& entity : drag.groups) bases.push_back(entity.Get());
        proxy->FillData(bases);
    }
    ~SaveScene() {
        mvc::Facade::RemoveCore("IconsBench");
        dirudu::DataPersistence::SetPersistence(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

void BM_SaveLayoutOf20Groups(benchmark::State& state) {
    SaveScene scene;
    if (scene.drag.groups.size() != 20) {
        state.SkipWithError("the groups were not made");
        return;
    }
    for (auto _ : state) scene.proxy->SaveCurrentGroupsData();
    const auto stored = dirudu::PersistenceDataProxy::GetIconGroupsData();
    state.counters["groups"] = stored ? static_cast<double>(stored->groupsList.size()) : 0.0;
}
BENCHMARK(BM_SaveLayoutOf20Groups)->Unit(benchmark::kMicrosecond);

// Baseline: the same layout's text written straight to a file.
void BM_SaveLayoutBaselineTextToFile(benchmark::State& state) {
    SaveScene scene;
    dirudu::AppIconGroupsData data;
    data.dataVersion = 1;
    for (const Ref<dirudu::IconGroupEntity>& entity : scene.drag.groups)
        if (std::unique_ptr<dirudu::AppInfoGroup> record = entity->iconGroupPanel->GetPackedAppInfoGroup()) data.groupsList.push_back(*record);
    const std::string text = nlohmann::json(data).dump();
    const std::filesystem::path file = scene.folder / "baseline.json";
    for (auto _ : state) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_SaveLayoutBaselineTextToFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
