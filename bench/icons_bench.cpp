// The icon pages: filling a view with 60 groups over 8 pages and its first layout; the layout
// work of a frame with nothing dirty and three active pages of 8 groups (goal: at most 5 us, no
// work beyond the dirty checks), against the same frame with every page dirty; and the
// re-arrangement after one insert (goal: at most 100 us), against a re-arrangement of the
// settled view.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "home/icons/pages/GroupBase.h"
#include "home/icons/pages/PageItem.h"
#include "home/icons/pages/PageScrolleView.h"
#include "home/icons/pages/PageTemplates.h"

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

}  // namespace

BENCHMARK_MAIN();
