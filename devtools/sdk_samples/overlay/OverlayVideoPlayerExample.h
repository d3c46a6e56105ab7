#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class AndroidVideoPlayer;
class ZVOverlay;

// Plays the plain or the protected source straight into an external-surface overlay through the
// phone's media player. One overlay and at most one player at a time: switching sources releases
// the player and tears the old layer down before its object goes and the new overlay exists; the
// new player is made once the new overlay reports its surface. The player's codes are only logged.
class OverlayVideoPlayerExample : public engine::Behaviour {
public:
    static constexpr const char* SCENE_NAME = "OverlayVideoPlayerExample";

    // The overlay's template path (an inactive object with an external-surface ZVOverlay).
    std::string videoOverlayPrefab;
    bool useDRMSource = false;
    // From OverlaySampleSettings when made.
    std::string videoUri_drm;
    std::string videoUri_normal;

    OverlayVideoPlayerExample();

    // Buttons.
    void LoadDrmItem() { LoadVideoItem(true); }
    void LoadNormalItem() { LoadVideoItem(false); }
    void LoadVideoItem(bool usedrm);
    void InitVideoSurface();

    engine::Ref<ZVOverlay> current() const { return m_Current; }
    const std::shared_ptr<AndroidVideoPlayer>& player() const { return m_VideoPlayer; }

    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    engine::Ref<ZVOverlay> m_Current;
    std::shared_ptr<AndroidVideoPlayer> m_VideoPlayer;
};

}  // namespace dirudu
