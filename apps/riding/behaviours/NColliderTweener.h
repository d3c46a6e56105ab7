#pragma once

#include <functional>

#include "apps/riding/behaviours/NColliderInteractive.h"
#include "engine/math/Vector3.h"
#include "tween/Tween.h"

namespace dirudu {

// An item that comes m_HoverOffset towards the laser and grows by m_HoverScale while it is
// pointed at, and goes back when left or clicked; each change takes m_MoveDuration and starts
// from where the item stands. The optional extra tweens (paused, kept by the panel) are restarted
// with the matching change.
class NColliderTweener : public NColliderInteractive {
public:
    tween::Tween tweenerEnter, tweenerExit, tweenerClick;
    std::function<void()> clickEvent;
    float m_HoverOffset = 0.02f;
    float m_HoverScale = 1.1f;
    float m_MoveDuration = 0.3f;
    engine::Vector3 m_OriginPos;
    engine::Vector3 m_OriginLocalScale = engine::Vector3(1, 1, 1);

    void OnPointerClickEvent() override;
    void OnPointerEnterEvent() override;
    void OnPointerExitEvent() override;
    virtual void PlayEnterTween();
    virtual void PlayExitTween();

protected:
    void Start() override;

private:
    static void Replay(tween::Tween& extra);

    tween::Tween m_Move, m_Scale;
};

}  // namespace dirudu
