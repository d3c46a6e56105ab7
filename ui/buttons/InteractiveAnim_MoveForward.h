#pragma once

#include "engine/core/Behaviour.h"
#include "framework/effects/HoverPressMotion.h"
#include "framework/input/PointableItemSubscription.h"
#include "tween/Tween.h"

namespace dirudu {

class PointableItem;

// Lifts an item's picture towards the wearer and enlarges it while the laser points at the item,
// with the hover sound; a release away from the item lets the picture fall back to its depth. The
// movements are paused, reusable sequences that end with the item.
class InteractiveAnim_MoveForward : public engine::Behaviour, public HoverPressMotion {
public:
    // The item whose events drive the effect; the item on this object when not set.
    engine::Ref<PointableItem> m_Interactive;
    // What moves and grows.
    engine::Ref<engine::SceneObject> m_Target;
    float m_HoverFowardDistance = 20.0f;
    float m_HoverByScale = 0.1f;
    float m_TweenDuration = 0.2f;

    tween::Tween GetDefaultHoverInTween();
    tween::Tween GetDefaultDownTween() { return {}; }
    tween::Tween GetFallbackTween();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    PointableItemSubscription m_Subscription;
};

}  // namespace dirudu
