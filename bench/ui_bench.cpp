// UI layout and text measurement: a 200-cell grid inside a scroll view, quiet frames, and
// the preferred width of 1,000 short Latin and CJK labels.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextGenerator.h"

namespace {

using namespace engine;

// Times grid layout, idle frames and text measurement, each through one loop that keeps its own
// clock beside the benchmark's. That clock gives the whole loop in microseconds, which the callers
// divide by the iterations, and for text also by the labels, to fill their counters. The grid runs
// create a host, build the scene and step some frames before timing, so that start-up work stays
// out. The Latin and CJK runs differ only in the words they measure.
template <class F>
double TimedLoop(benchmark::State& state, F&& body)
{
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        body();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

Ref<RectTransform> MakeRect(const char* name, const Ref<Transform>& parent, Vector2 size)
{
    Ref<RectTransform> rt = SceneObject::Create(name, parent)->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    return rt;
}

// A world canvas with a 600 x 400 scroll view whose content is a grid of 200 image cells,
// five columns, sized by a content size fitter.
struct GridScene {
    // Kept for the benchmarks: the cell size is changed through the grid, and the rebuild starts
    // from the content.
    Ref<RectTransform> content;
    Ref<GridLayoutGroup> grid;

    GridScene()
    {
        auto canvasRect = MakeRect("Canvas", nullptr, {800, 600});
        canvasRect->sceneObject()->AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
        canvasRect->sceneObject()->AddComponent<GraphicRaycaster>();
        auto view = MakeRect("Scroll View", canvasRect, {600, 400});
        view->sceneObject()->AddComponent<Image>();
        auto scroll = view->sceneObject()->AddComponent<ScrollRect>();
        auto viewport = MakeRect("Viewport", view, {0, 0});
        // Anchors in opposite corners with a size delta of zero make the viewport fill the whole
        // 600 x 400 view.
        viewport->SetAnchorMin({0, 0});
        viewport->SetAnchorMax({1, 1});
        viewport->sceneObject()->AddComponent<RectMask2D>();
        content = MakeRect("Content", viewport, {0, 0});
        // The content spans the viewport's width and hangs from its top edge; with the pivot at
        // the top as well, the height set by the fitter grows downwards.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1.0f});
        grid = content->sceneObject()->AddComponent<GridLayoutGroup>();
        // Five columns take 5 * 110 + 4 * 8 = 582 units, which fits the 600 wide view. 200 cells
        // make 40 rows, 40 * 80 + 39 * 8 = 3512 units high, so the content is far taller than the
        // view.
        grid->SetCellSize({110, 80});
        grid->SetSpacing({8, 8});
        grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
        grid->SetConstraintCount(5);
        content->sceneObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(
            ContentSizeFitter::FitMode::PreferredSize);
        // The 1 x 1 size is only a start; the grid gives each cell its 110 x 80.
        for (int i = 0; i < 200; ++i)
            MakeRect("Cell", content, {1, 1})->sceneObject()->AddComponent<Image>();
        scroll->SetContent(content);
        scroll->SetViewport(viewport);
        scroll->SetHorizontal(false);
    }
};

// One full layout rebuild of the grid; every iteration changes the cell size so that every
// cell really moves.
void BM_GridLayoutRebuild(benchmark::State& state)
{
    // Declared before the scene, so it is destroyed after the scene's references are released.
    Host host;
    GridScene scene;
    host.RunFrames(3);
    float size = 80.0f;
    const double us = TimedLoop(state, [&] {
        // The scene starts at 80, so the first pass sets 81 and the next goes back. The last row's
        // top then shifts between 39 * 88 = 3432 and 39 * 89 = 3471. Both values are exact as
        // floats, so the comparison is reliable.
        size = size == 80.0f ? 81.0f : 80.0f;
        scene.grid->SetCellSize({110, size});
        // No frame is stepped inside the loop, so the layout has to be asked for directly.
        LayoutRebuilder::ForceRebuildLayoutImmediate(scene.content);
    });
    // Read after the loop, when iterations() holds the full count: 5000 us over 100 iterations is
    // 50 us a rebuild.
    state.counters["us_per_rebuild"] = benchmark::Counter(us / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_GridLayoutRebuild)->Unit(benchmark::kMicrosecond);

// A frame in which nothing changed: no layout runs (layout_rebuilds stays 0).
void BM_QuietFrameWithGrid(benchmark::State& state)
{
    Host host;
    GridScene scene;
    host.RunFrames(5);
    // The count is shared by the whole program and already includes the scene's first layouts, so
    // only the difference across the loop is reported.
    const long long before = CanvasUpdateRegistry::layoutRebuildCount();
    const double us = TimedLoop(state, [&] { host.Step(1.0f / 60.0f); });
    state.counters["us_per_frame"] = benchmark::Counter(us / static_cast<double>(state.iterations()));
    state.counters["layout_rebuilds"] =
        benchmark::Counter(static_cast<double>(CanvasUpdateRegistry::layoutRebuildCount() - before));
}
BENCHMARK(BM_QuietFrameWithGrid)->Unit(benchmark::kMicrosecond);

std::vector<std::string> Labels(bool cjk)
{
    static const char* latin[] = {"Settings", "Wi-Fi", "Bluetooth", "Display", "Sound", "Battery", "Storage",
                                  "Privacy", "Accounts", "About", "Gallery", "Browser", "Photos", "Videos"};
    static const char* han[] = {"设置", "无线网络", "蓝牙", "显示", "声音", "电池", "存储",
                                "隐私", "账户", "关于", "相册", "浏览器", "照片", "视频"};
    std::vector<std::string> labels;
    for (int i = 0; i < 1000; ++i) {
        // Both lists hold 14 words, and a change in length must be made to both and to this
        // number. The index added below keeps repeated words apart: label 0 is "Settings 0", label
        // 14 is "Settings 14". The CJK labels therefore contain ASCII digits and a space too.
        const int k = i % 14;
        labels.push_back(std::string(cjk ? han[k] : latin[k]) + " " + std::to_string(i));
    }
    return labels;
}

// Preferred width of 1,000 short labels; fonts and glyph advances are cached, each label is
// laid out anew.
void MeasureLabels(benchmark::State& state, bool cjk)
{
    Host host;
    const std::vector<std::string> labels = Labels(cjk);
    TextGenerationSettings settings;
    settings.font = Font::Load("Arial");
    settings.fontSize = 24;
    // Warm the glyph caches.
    {
        // Goes through the very labels that are timed, so no glyph is met for the first time
        // inside the loop.
        TextGenerator warm;
        for (const auto& l : labels)
            benchmark::DoNotOptimize(warm.GetPreferredWidth(l, settings));
    }
    float total = 0.0f;
    const double us = TimedLoop(state, [&] {
        for (const auto& l : labels) {
            // Created inside the loop, so making and dropping a generator is part of the cost per
            // label.
            TextGenerator generator;
            total += generator.GetPreferredWidth(l, settings);
        }
    });
    // Uses the sum, so that the additions cannot be removed as dead code.
    benchmark::DoNotOptimize(total);
    // One iteration measures all 1,000 labels: 50,000 us over 10 iterations is 5 us a label, while
    // the benchmark's own time column shows the whole thousand.
    state.counters["us_per_label"] =
        benchmark::Counter(us / (static_cast<double>(state.iterations()) * static_cast<double>(labels.size())));
}

void BM_MeasureLatinLabels(benchmark::State& state) { MeasureLabels(state, false); }
void BM_MeasureCJKLabels(benchmark::State& state) { MeasureLabels(state, true); }
BENCHMARK(BM_MeasureLatinLabels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeasureCJKLabels)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
