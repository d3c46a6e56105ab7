/*
 * Holds the current route, its player and its cover for the route screen. ReadyPlayVideo must come
 * first, since it sets the player that the playback calls forward to; without a player they do
 * nothing, apart from the error StartPlayVideo logs. The cover comes from the texture factory, at
 * once or through a later callback, and the two texture getters fall back on each other's source.
 */
#include "apps/riding/panels/PlayerVideoWidgetMediator.h"

#include <string>

#include "apps/riding/BicycleCommon.h"
#include "apps/riding/MediaPlayerItem.h"
#include "engine/render/Texture2D.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/textures/TextureFactory.h"

namespace dirudu {

void PlayerVideoWidgetMediator::ReadyPlayVideo(const std::shared_ptr<BicycleItemData>& itemData,
                                               const engine::Ref<MediaPlayerItem>& playerItem) {
    m_BicycleItemData = itemData;
    // A null player keeps the one in use, so a new route can be readied on the same player.
    if (playerItem) m_MediaPlayer = playerItem;
    // Cleared so that the previous route's cover does not stand in for the new one; until a cover
    // arrives GetPreviewTexture gives the player's picture.
    m_PreviewTexture = {};
    if (m_MediaPlayer && m_BicycleItemData) {
        m_MediaPlayer->ReadyPlay(
            m_BicycleItemData->GetResolutionsUrl(BicycleItemData::GetGlobalCurrentResolutionType(), true, false).value_or(std::string()));
    } else {
        ZVLogger::Error(std::string("[bicycle] m_MediaPlayer ==") + (m_MediaPlayer ? "True" : "False") +
                        "  m_BicycleItemData==" + (m_BicycleItemData ? "True" : "False"));
    }
    if (!m_BicycleItemData || m_BicycleItemData->GetCoverImage().empty()) return;
    const std::string cover = m_BicycleItemData->GetCoverImage();
    TextureFactory& textures = TextureFactory::Instance();
    if (CustomTexturePtr cached = textures.GetTexture(cover)) {
        m_PreviewTexture = cached->GetTexture(true);
        return;
    }
    // The load may finish after this mediator is gone, so the callback holds it weakly and gives
    // up when the lock fails. weak_from_this needs the mediator to be owned by a shared_ptr.
    std::weak_ptr<PlayerVideoWidgetMediator> weak = weak_from_this();
    textures.LoadTexture(cover, [weak](const std::string& url, const engine::Ref<engine::Texture2D>& texture) {
        std::shared_ptr<PlayerVideoWidgetMediator> self = weak.lock();
        if (!self || !texture || self->m_PreviewTexture) return;
        // The loaded picture is registered under its URL and then taken from the entry, just as on
        // the cached path above.
        if (CustomTexturePtr entry = TextureFactory::Instance().RegisterTexture(url, texture)) self->m_PreviewTexture = entry->GetTexture(true);
    });
}

void PlayerVideoWidgetMediator::StartPlayVideo() {
    if (!m_MediaPlayer) {
        ZVLogger::Error("[bicycle] StartPlayVideo m_MediaPlayer ==null!");
        return;
    }
    m_MediaPlayer->Play();
    m_MediaPlayer->MuteAudio(false);
    m_MediaPlayer->SetVolume(1.0f);
    m_MediaPlayer->SetLooping(false);
}

void PlayerVideoWidgetMediator::StopVideo() {
    if (m_MediaPlayer) m_MediaPlayer->Stop();
}

void PlayerVideoWidgetMediator::CloseVideo() {
    if (m_MediaPlayer) m_MediaPlayer->CloseVideo();
}

void PlayerVideoWidgetMediator::Pause() {
    if (m_MediaPlayer) m_MediaPlayer->Pause();
}

engine::Ref<engine::Texture> PlayerVideoWidgetMediator::GetTexture() const {
    // A player wins even while it has no picture yet, so the result can be null although a player
    // is set.
    if (m_MediaPlayer) return m_MediaPlayer->GetTexture();
    return m_PreviewTexture;
}

engine::Ref<engine::Texture> PlayerVideoWidgetMediator::GetPreviewTexture() const {
    if (m_PreviewTexture) return m_PreviewTexture;
    return GetTexture();
}

// Having no player counts as stalled, which keeps the loading indicator showing.
bool PlayerVideoWidgetMediator::IsPlaybackStalled() const { return !m_MediaPlayer || m_MediaPlayer->IsPlaybackStalled(); }

void PlayerVideoWidgetMediator::SendStartRideCommand() {
    if (engine::Ref<BicycleCommon> common = BicycleCommon::Instance()) common->SwitchState(static_cast<std::uint32_t>(ProgressState::Cycling));
}

}  // namespace dirudu
