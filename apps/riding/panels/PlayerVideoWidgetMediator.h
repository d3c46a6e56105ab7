#pragma once

#include <memory>

#include "apps/riding/BicycleItemData.h"
#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "mvc/Mediator.h"

namespace dirudu {

class MediaPlayerItem;

// What the route screen shows ("PlayerVideoWidgetMediator"): the current route, its player and
// its cover, which the screen shows while the ride is in Ready.
class PlayerVideoWidgetMediator : public mvc::Mediator, public std::enable_shared_from_this<PlayerVideoWidgetMediator> {
public:
    static constexpr const char* NAME = "PlayerVideoWidgetMediator";

    PlayerVideoWidgetMediator() : mvc::Mediator(NAME) {}

    // The route becomes current on the given player (else the current one) and is readied there.
    void ReadyPlayVideo(const std::shared_ptr<BicycleItemData>& itemData, const engine::Ref<MediaPlayerItem>& playerItem);
    void StartPlayVideo();
    void StopVideo();
    void CloseVideo();
    void Pause();
    // The player's picture, else the cover.
    engine::Ref<engine::Texture> GetTexture() const;
    // The cover, else the player's picture.
    engine::Ref<engine::Texture> GetPreviewTexture() const;
    // True without a player.
    bool IsPlaybackStalled() const;
    // The countdown is over: the ride starts.
    void SendStartRideCommand();

    const std::shared_ptr<BicycleItemData>& BicycleData() const { return m_BicycleItemData; }
    const engine::Ref<MediaPlayerItem>& MediaPlayer() const { return m_MediaPlayer; }

private:
    std::shared_ptr<BicycleItemData> m_BicycleItemData;
    engine::Ref<MediaPlayerItem> m_MediaPlayer;
    engine::Ref<engine::Texture2D> m_PreviewTexture;
};

}  // namespace dirudu
