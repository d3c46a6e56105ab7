#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "framework/effects/HoverPressMotion.h"
#include "framework/effects/MXButtonIconBgAnimation.h"
#include "framework/input/PointableItemSubscription.h"
#include "tween/Tween.h"

namespace dirudu {

class PointableItem;

// The hover and press motion of a 3D button: on hover the icon comes forward and grows, a hover
// sound plays and the icon background shows; on press the whole button shrinks; on release it
// springs back. The three motions are paused, reusable tween sequences that die with the item.
class MXButtonTweenAnimation : public engine::Behaviour, public HoverPressMotion {
public:
    engine::Ref<PointableItem> m_InteractiveItem;
    engine::Ref<engine::SceneObject> m_IconGo;
    float m_HoverFowardDistance = 20.0f;
    float m_HoverByScale = 0.1f;
    float m_TweenDuration = 0.2f;

    tween::Tween GetDefaultHoverInTween();
    tween::Tween GetDefaultDownTween();
    tween::Tween GetFallbackTween();

    // With the icon background's own hover, and the button let go as the selected object.
    void Hover();
    void Out();
    void Up();

    virtual MXButtonIconBgAnimation& IconBgAnimation() { return m_IconBgAnimation; }

    bool isHovering() const { return m_IsHovering; }
    bool isDowning() const { return m_IsDowning; }
    const tween::Tween& hoverInTween() const { return m_HoverInTween; }
    const tween::Tween& pressDownTween() const { return m_PressDownTween; }
    const tween::Tween& fallbackTween() const { return m_FallbackTween; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    MXButtonIconBgAnimation m_IconBgAnimation;

private:
    // A paused, reusable sequence bound to the item's life.
    tween::Tween Motion(float iconZ, const engine::Vector3* iconScale, const engine::Vector3* itemScale, tween::Ease ease,
                        bool setEase);

    PointableItemSubscription m_Subscription;
};

}  // namespace dirudu
