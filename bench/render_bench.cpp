// One headless frame of the UI at 1920 x 1080 on the OpenGL ES renderer: 500 image quads and
// 2,000 glyphs. Counters: draw calls per frame, our CPU time collecting and sorting the draws
// (collect_ms), handing them to GL (submit_ms, which includes the driver's share) and the
// whole frame (frame_ms). The same frame on the null renderer shows the frame without any driver.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

template <class T>
Ref<T> AddUI(const Ref<Transform>& parent, Vector2 size, Vector2 position)
{
    Ref<SceneObject> object = SceneObject::Create("Element", parent);
    Ref<RectTransform> rt = object->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return object->AddComponent<T>();
}

void UIFrame(benchmark::State& state, RendererType type)
{
    Host host;
    if (!RenderSystem::Configure({type, 1920, 1080})) {
        state.SkipWithError("OpenGL ES is not available");
        return;
    }
    Ref<SceneObject> canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    for (int i = 0; i < 500; ++i) {
        Ref<Image> image = AddUI<Image>(canvas->transform(), Vector2(40, 24),
                                        Vector2(-900.0f + static_cast<float>(i % 25) * 75.0f,
                                                -500.0f + static_cast<float>(i / 25) * 30.0f));
        image->SetColor(Color(0.2f + 0.001f * static_cast<float>(i), 0.4f, 0.6f, 1.0f));
    }
    // 20 texts of 100 visible characters (no spaces, so every character is a glyph).
    std::string line;
    for (int i = 0; i < 100; ++i) line += static_cast<char>('A' + i % 26);
    for (int i = 0; i < 20; ++i) {
        Ref<Text> text = AddUI<Text>(canvas->transform(), Vector2(1800, 40), Vector2(0, -480.0f + i * 50.0f));
        text->SetFontSize(18);
        text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
        text->SetText(line);
    }
    host.RunFrames(3); // layouts, glyph atlas and GPU copies settle

    RenderSystem* renderer = RenderSystem::Current();
    double collect = 0, submit = 0, frame = 0;
    int drawCalls = 0;
    for (auto _ : state) {
        host.Step(1.0f / 60.0f);
        const RenderStats& stats = renderer->frameStats();
        collect += stats.collectSeconds;
        submit += stats.submitSeconds;
        frame += host.lastFrameCpuSeconds();
        drawCalls = stats.drawCalls;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["draw_calls"] = drawCalls;
    state.counters["collect_ms"] = collect / n * 1000.0;
    state.counters["submit_ms"] = submit / n * 1000.0;
    state.counters["frame_ms"] = frame / n * 1000.0;
}
void BM_UIFrame500Quads2000Glyphs(benchmark::State& state) { UIFrame(state, RendererType::Headless); }
void BM_UIFrame500Quads2000GlyphsNullRenderer(benchmark::State& state) { UIFrame(state, RendererType::Null); }
BENCHMARK(BM_UIFrame500Quads2000Glyphs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UIFrame500Quads2000GlyphsNullRenderer)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
