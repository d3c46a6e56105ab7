#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "tween/Tween.h"

namespace dirudu {

class MXTweenButton;

// The local video screen's back button: it glides to its marked pose when the screen goes full
// screen and back to where it was made when it leaves, and its hover lift follows the pose.
class BackButton : public engine::Behaviour {
public:
    static constexpr float NORMAL_HOVER_Z = -130.0f;
    static constexpr float FULL_SCREEN_HOVER_Z = 340.0f;
    static constexpr float HOVER_DURATION = 0.2f;
    static constexpr float MOVE_DURATION = 0.5f;

    // The button's pose in full-screen mode.
    engine::Ref<engine::Transform> mark_FullScreen;
    engine::Ref<MXTweenButton> button;

    void Start() override;
    void EnterFullScreen();
    void ExitFullScreen();

private:
    void SetHoverZ(float z);
    void MoveTo(const engine::Vector3& position, const engine::Vector3& scale, const engine::Vector3& euler);

    engine::Vector3 m_CachedLocalPosition;
    engine::Vector3 m_CachedLocalScale{1.0f, 1.0f, 1.0f};
    engine::Quaternion m_CachedLocalRotation = engine::Quaternion::identity;
    bool m_Cached = false;
    tween::Tween m_HoverTween;
    tween::Tween m_Moves[3];
};

}  // namespace dirudu
