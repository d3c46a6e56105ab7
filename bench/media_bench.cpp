// Live television: the main thread's share of a frame with five channel windows playing the 720p
// fixture streams and eight preview cards holding theirs paused — the players' updates and each
// display's texture refresh (goal 4 ms a frame; decoding stays on the players' workers). The
// baseline in the same program is one playing window alone, so the ratio shows what the other
// four windows and the eight cards add. Frames are paced at 60 a second and only the main
// thread's step is timed.
//
// The online-video play history: a row refresh of its list over 500 entries (goal 20 µs, and no
// file access), against the same refresh reading, pruning and rewriting the history file first.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "DiruduSourceDir.h"
#include "apps/media/online/YoutubeItem.h"
#include "apps/media/online/YoutubePlayHistoryScrollView.h"
#include "apps/media/online/YoutubeTemplates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/NewRect.h"
#include "framework/files/FileUtility.h"
#include "intake/JsonDepth.h"
#include "intake/RegularFile.h"
#include "ui/views/recycling/ScrollViewOptimizationTool.h"
#include "apps/media/windows/HandleViews.h"
#include "apps/media/windows/LiveMediaPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shader.h"

namespace {

using namespace dirudu;

// The fixture channels' streams, as the build generates them.
std::string Stream(int index) {
    static const char* const kNames[] = {"bloody", "bloody2", "contv", "realmadrid"};
    return (std::filesystem::path(DIRUDU_SOURCE_DIR) / "data/services/media/live" / kNames[index % 4] / "index.m3u8").string();
}

// A channel window's or card's video surface: the player and the display that shows its picture.
struct Screen {
    engine::Ref<LiveMediaPlayer> player;
};

Screen MakeScreen(int index, bool play) {
    engine::Ref<engine::SceneObject> quad = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Quad);
    quad->transform()->SetPosition(engine::Vector3(0.2f * index, 0.0f, 3.0f));
    auto material = engine::Object::New<engine::Material>(engine::Shader::Find("Unlit/Texture"));
    engine::Ref<engine::MeshRenderer> mesh = quad->GetComponent<engine::MeshRenderer>();
    mesh->SetMaterial(material);
    Screen screen;
    screen.player = quad->AddComponent<LiveMediaPlayer>();
    engine::Ref<MediaPlayerDisplay> display = quad->AddComponent<MediaPlayerDisplay>();
    display->m_MediaPlayer = screen.player;
    display->m_Mesh = mesh;
    display->m_Material = material;
    screen.player->OpenMedia(Stream(index), play);
    return screen;
}

void RunFrames(benchmark::State& state, int playing, int paused) {
    engine::RenderSystem::Configure({engine::RendererType::Headless, 64, 64});
    engine::Host host;
    std::vector<Screen> screens;
    for (int i = 0; i < playing; ++i) screens.push_back(MakeScreen(i, true));
    for (int i = 0; i < paused; ++i) screens.push_back(MakeScreen(playing + i, false));
    // Every stream open and showing a picture before the measured frames; the workers open them
    // in real time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        bool ready = true;
        for (const Screen& screen : screens) ready = ready && screen.player->HasTexture();
        if (ready) break;
        host.Step(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    int shown = 0;
    for (const Screen& screen : screens) shown += screen.player->HasTexture() ? 1 : 0;
    if (shown != playing + paused) {
        state.SkipWithError("not every stream opened (are the media fixtures built?)");
        return;
    }
    // Frames paced at 60 a second, as on the glasses, so that the workers' pictures arrive at the
    // streams' own rate; only the main thread's step is timed.
    auto next = std::chrono::steady_clock::now();
    for (auto _ : state) {
        std::this_thread::sleep_until(next);
        next += std::chrono::microseconds(16667);
        const auto start = std::chrono::steady_clock::now();
        host.Step(1.0f / 60.0f);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    int playingNow = 0;
    for (const Screen& screen : screens) playingNow += screen.player->IsPlaying() ? 1 : 0;
    state.counters["playing"] = playingNow;
    state.counters["screens"] = static_cast<double>(screens.size());
    for (const Screen& screen : screens)
        if (screen.player) engine::Object::DestroyImmediate(screen.player->sceneObject());
}

void BM_FrameOnePlayingWindow(benchmark::State& state) { RunFrames(state, 1, 0); }
BENCHMARK(BM_FrameOnePlayingWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(300);

void BM_FrameFivePlayingWindowsEightPausedCards(benchmark::State& state) { RunFrames(state, 5, 8); }
BENCHMARK(BM_FrameFivePlayingWindowsEightPausedCards)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(300);

// A history list of 500 videos played a minute apart, and one of its rows.
struct HistoryScene {
    engine::Host host;
    engine::Ref<YoutubePlayHistoryScrollView> list;
    YoutubePlayHistoryItemRoot* row = nullptr;
    static constexpr int kEntries = 500;

    HistoryScene() {
        YoutubeTemplates::Register();
        engine::Ref<engine::RectTransform> canvas = engine::NewRect("Canvas", nullptr, {0, 0}, {800, 1200});
        canvas->sceneObject()->AddComponent<engine::Canvas>();
        list = YoutubeTemplates::BuildHistoryList(canvas, {0, 0}, {640, 1000});
        const std::int64_t now = YoutubePlayHistoryScrollView::Now();
        YoutubeHistoryItems history;
        for (int i = 0; i < kEntries; ++i) {
            YoutubeHistoryItem entry;
            entry.WatchTime = now - 60 * i;
            entry.Item.id.videoId = "video" + std::to_string(i);
            entry.Item.snippet.title = "Video number " + std::to_string(i);
            entry.Item.snippet.channelId = "UCbench";
            history.YoutubeHistoryItemsDic.emplace(entry.Item.id.videoId, entry);
        }
        FileUtility::WriteFile(nlohmann::json(history).dump(), list->HistoryPath());
        list->Init();
        host.Step(1.0f / 60.0f);
        for (const engine::Ref<IScrollViewItem>& view : list->m_Tool->DataLink())
            if (auto* history = dynamic_cast<YoutubePlayHistoryItemRoot*>(view.Get())) row = history;
    }
};

void BM_HistoryRowRefreshReadingTheFile(benchmark::State& state) {
    HistoryScene scene;
    if (!scene.row) {
        state.SkipWithError("no history row");
        return;
    }
    const std::string path = scene.list->HistoryPath();
    int index = 0;
    for (auto _ : state) {
        // Read, prune and rewrite for every row, then bind the row's video.
        YoutubeHistoryItems history = intake::ParseJson(intake::ReadRegularFile(path).text).get<YoutubeHistoryItems>();
        const std::int64_t now = YoutubePlayHistoryScrollView::Now();
        std::erase_if(history.YoutubeHistoryItemsDic,
                      [now](const auto& entry) { return YoutubePlayHistoryScrollView::Expired(entry.second.WatchTime, now); });
        FileUtility::WriteFile(nlohmann::json(history).dump(), path);
        std::vector<YoutubeSearchItems> items;
        for (const auto& [id, entry] : history.YoutubeHistoryItemsDic) {
            items.push_back(entry.Item);
            items.back().BrowseTime = entry.WatchTime;
        }
        std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.BrowseTime > b.BrowseTime; });
        scene.row->m_ItemList.front()->SetYoutubeSearchItem(items[static_cast<std::size_t>(index)]);
        index = (index + 1) % HistoryScene::kEntries;
    }
}
BENCHMARK(BM_HistoryRowRefreshReadingTheFile)->Unit(benchmark::kMicrosecond);

void BM_HistoryRowRefresh(benchmark::State& state) {
    HistoryScene scene;
    if (!scene.row) {
        state.SkipWithError("no history row");
        return;
    }
    int index = 0;
    // As the list refreshes a row it binds to an entry.
    for (auto _ : state) {
        scene.list->ShowInfo(*scene.row, index);
        index = (index + 1) % HistoryScene::kEntries;
    }
}
BENCHMARK(BM_HistoryRowRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
