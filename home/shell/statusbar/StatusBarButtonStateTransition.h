#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "tween/Tween.h"

namespace dirudu {

class ARInteractiveItem;

// Hover and press feedback of a status-bar button: by default the icon lifts toward the viewer on
// hover (with the home's hover sound) and the button sinks and shrinks while pressed. Tweens can
// be replaced; an out or up tween that is not set plays its partner backwards. Main thread.
class StatusBarButtonStateTransition : public engine::Behaviour {
public:
    static constexpr float ICON_HOVER_Z = -20.0f;
    static constexpr float HOVER_DURATION = 0.2f;
    static constexpr float PRESS_SCALE = 0.8f;
    static constexpr float PRESS_DURATION = 0.1f;
    static constexpr const char* HOVER_SOUND = "Overall_hover.wav";

    // The item on the same object when not set.
    engine::Ref<ARInteractiveItem> m_InteractiveItem;
    engine::Ref<engine::SceneObject> m_IconGo;
    bool m_UseDefaultTween = true;

    void SetHoverTween(const tween::Tween& inTween, const tween::Tween& outTween);
    void SetPressTween(const tween::Tween& downTween, const tween::Tween& upTween);
    // Plays the hover-in and press-down tweens backwards.
    void ResetTween();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnHover();
    void OnOut();
    void OnDown();
    void OnUp();

    tween::Tween m_HoverInTween;
    tween::Tween m_HoverOutTween;
    tween::Tween m_PressDownTween;
    tween::Tween m_PressUpTween;
    engine::Vector3 m_CachedLocalScale{1.0f, 1.0f, 1.0f};
    engine::Vector3 m_CachedLocalPosition;
    bool m_Cached = false;
    engine::EventToken m_HoverToken = 0;
    engine::EventToken m_OutToken = 0;
    engine::EventToken m_DownToken = 0;
    engine::EventToken m_UpToken = 0;
};

}  // namespace dirudu
