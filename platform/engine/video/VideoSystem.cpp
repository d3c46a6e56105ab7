/*
 * Steps the registered video players once per frame: construction adds a PreUpdate step to the
 * current host that captures this, and destruction removes it by the same name.
 */
#include "engine/video/VideoSystem.h"

#include <algorithm>

#include "engine/core/Ref.h"
#include "engine/time/Time.h"
#include "engine/video/VideoPlayer.h"

namespace engine::video_detail {

VideoSystem::VideoSystem() {
    if (Host* host = Host::Current())
        host->AddSystem("Video", FramePhase::PreUpdate, [this] { Update(Time::unscaledDeltaTime()); });
}

VideoSystem::~VideoSystem() {
    if (Host* host = Host::Current()) host->RemoveSystem("Video");
}

VideoSystem* VideoSystem::Current() { return Host::CurrentService<VideoSystem>(); }

void VideoSystem::Register(VideoPlayer* player) { m_Players.push_back(player); }

void VideoSystem::Unregister(VideoPlayer* player) { std::erase(m_Players, player); }

void VideoSystem::Update(double deltaSeconds) {
    // Players may be made or destroyed by the event handlers they call.
    std::vector<Ref<VideoPlayer>> players(m_Players.begin(), m_Players.end());
    // The loop walks a copy, so a player registered by a handler gets its first step on the next
    // Update.
    for (const Ref<VideoPlayer>& player : players)
        if (VideoPlayer* p = player.Get()) p->UpdatePlayback(deltaSeconds);
}

}  // namespace engine::video_detail
