#pragma once

#include <cstdint>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace dirudu {

class ZVOverlay;

// Shows the engine's video player through an overlay: the player's pictures go into a render
// texture of the clip's size (32-bit ARGB, no depth), which is the overlay's texture. The clip's
// size is known once the player has prepared it, so the texture is made then, and the overlay (set
// not to register at its start) registers with it.
class ScreenSpaceVideoExample : public engine::Behaviour {
public:
    static constexpr const char* SCENE_NAME = "ScreenSpaceVideoExample";

    engine::Ref<ZVOverlay> m_ZVOverlay;
    // Its address is the clip; none: nothing to show.
    engine::Ref<engine::VideoPlayer> m_Player;

    engine::Ref<engine::RenderTexture> renderTexture() const { return m_RenderTexture; }

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Prepared();

    engine::Ref<engine::RenderTexture> m_RenderTexture;
    std::int64_t m_Copied = -1;
    engine::EventToken m_Prepared = 0;
};

}  // namespace dirudu
