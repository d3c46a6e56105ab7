// Riding: the main thread's share of a frame while a 1080p route video plays on the curved
// screen — the route player's update with its stall sampling and the screen taking the
// player's picture (goal: at most 300 µs a frame above the same scene with the player closed;
// decoding stays on the player's worker). The baseline in the same program is that scene with
// nothing playing. Frames are paced at 60 a second and only the main thread's step is timed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "DiruduSourceDir.h"
#include "apps/riding/BicycleFacade.h"
#include "apps/riding/BicycleItemData.h"
#include "apps/riding/BicycleUIManager.h"
#include "apps/riding/MediaPlayerItem.h"
#include "apps/riding/MediaPlayerItemMediator.h"
#include "apps/riding/RidingRegistrations.h"
#include "apps/riding/panels/PlayerVideoWidget.h"
#include "apps/riding/panels/PlayerVideoWidgetMediator.h"
#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/render/RenderSystem.h"
#include "engine/video/VideoPlayer.h"
#include "mvc/Facade.h"

namespace {

using namespace dirudu;

std::string RouteVideo() {
    return (std::filesystem::path(DIRUDU_SOURCE_DIR) / "data/services/riding/videos/alps_1080p.mp4").string();
}

void RunFrames(benchmark::State& state, bool riding) {
    engine::Host host;
    engine::RenderSystem::Configure({engine::RendererType::Headless, 64, 64});
    RidingRegistrations::RegisterTemplates();
    std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
    facade->RegisterMediator(std::make_shared<MediaPlayerItemMediator>());
    auto video = std::make_shared<PlayerVideoWidgetMediator>();
    facade->RegisterMediator(video);
    engine::Ref<engine::SceneObject> scene = engine::SceneObject::Create("BicycleParent");
    scene->AddComponent<BicycleUIManager>();
    engine::Ref<engine::SceneObject> playerObject = engine::SceneObject::Create("MediaPlayer", scene->transform());
    playerObject->SetActive(false);
    playerObject->AddComponent<engine::VideoPlayer>()->SetPlayOnAwake(false);
    engine::Ref<MediaPlayerItem> player = playerObject->AddComponent<MediaPlayerItem>();
    playerObject->SetActive(true);
    auto* screen = dynamic_cast<PlayerVideoWidget*>(BicycleUIManager::Instance()->GetWidgetPanel(EActionType::PlayerVideoViewWidget).Get());
    if (!screen) {
        state.SkipWithError("no route screen");
        return;
    }
    screen->Open();
    screen->EnterRidingState();
    if (riding) {
        auto route = std::make_shared<BicycleItemData>();
        route->id = "bench-route";
        route->resolutions = std::vector<ResolutionVideo>{{"1080p", RouteVideo()}};
        video->ReadyPlayVideo(route, player);
        video->StartPlayVideo();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline && !(player->IsPlaying() && player->HasValidTexture())) {
            host.Step(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (!player->IsPlaying()) {
            state.SkipWithError("the route video did not play (are the riding fixtures built?)");
            return;
        }
        // The fixture route lasts 2 s: it starts again at its end for the measured frames.
        player->SetLooping(true);
    }
    int playingFrames = 0, stalledFrames = 0;
    auto next = std::chrono::steady_clock::now();
    for (auto _ : state) {
        std::this_thread::sleep_until(next);
        next += std::chrono::microseconds(16667);
        const auto start = std::chrono::steady_clock::now();
        host.Step(1.0f / 60.0f);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        playingFrames += player->IsPlaying() ? 1 : 0;
        stalledFrames += player->IsPlaybackStalled() ? 1 : 0;
    }
    // Shares of the measured frames in which the route video played, and stalled.
    state.counters["playing"] = static_cast<double>(playingFrames) / static_cast<double>(state.iterations());
    state.counters["stalled"] = static_cast<double>(stalledFrames) / static_cast<double>(state.iterations());
    engine::Object::DestroyImmediate(scene);
    mvc::Facade::RemoveCore(BicycleFacade::NAME);
}

void BM_FrameRouteScreenClosedPlayer(benchmark::State& state) { RunFrames(state, false); }
BENCHMARK(BM_FrameRouteScreenClosedPlayer)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(300);

void BM_FrameRiding1080pRouteVideo(benchmark::State& state) { RunFrames(state, true); }
BENCHMARK(BM_FrameRiding1080pRouteVideo)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
