#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "tween/Tween.h"

namespace dirudu {

class ARInteractiveItem;

// Scales its own object to InTweenScale on hover and to OutTweenScale on out (a fresh
// out-exponential tween each time), and to nine tenths while pressed.
class ButtonHoverOutHandle : public engine::Behaviour {
public:
    engine::Ref<ARInteractiveItem> m_InteractiveItem;
    // Tuning values of the scene.
    float InTweenTime = 0.0f;
    float OutTweenTime = 0.0f;
    float InTweenScale = 1.0f;
    float OutTweenScale = 1.0f;

    virtual void OnHover();
    virtual void OnOut();
    // Bound by the scene to the item's press and release.
    void ClickDown();
    void ClickUp();

    const tween::Tween& clickTween() const { return m_ClickTween; }

    void Awake() override;
    void OnDestroy() override;

private:
    tween::Tween m_ClickTween;
    engine::EventToken m_HoverToken = 0;
    engine::EventToken m_OutToken = 0;
};

}  // namespace dirudu
