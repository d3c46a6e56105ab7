#pragma once

#include <functional>

#include "apps/riding/behaviours/NColliderInteractive.h"
#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "tween/Tween.h"

namespace dirudu {

// A riding button under the laser: it brightens and sinks while hovered, dims and half sinks while
// pressed, and rests dim in place otherwise; every change is a tween of m_MoveDuration. A disabled
// button keeps track of hover and press but shows the pressed tint at rest, and shows the right
// look at once when enabled again.
class ButtonInteractive : public NColliderInteractive,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
public:
    std::function<void()> ClickEvent, EnterEvent, ExitEvent;
    engine::Ref<engine::SpriteRenderer> m_BtnRenderer;
    engine::Ref<engine::Image> m_BtnImage;
    engine::Ref<engine::Transform> m_MoveTarget;
    float m_NormalAlpha = 0.3f;
    float m_DownAlpha = 0.25f;
    float m_HoverAlpha = 1.0f;
    float m_DownMoveDistance = 1.0f;
    float m_MoveDuration = 0.4f;
    engine::Vector3 m_OriginPos;
    bool m_IsHover = false;
    bool m_IsDown = false;
    bool m_IsReceiveRaycast = true;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    virtual void OnStart();
    virtual void EntryDisableState();
    virtual void EntryEnableState();
    void OnPointerClickEvent() override;
    void OnPointerEnterEvent() override;
    void OnPointerExitEvent() override;
    virtual void OnPointerDownEvent();
    virtual void OnPointerUpEvent();

protected:
    void Start() override { OnStart(); }
    void OnDisable() override;

    void Tint(float alpha);
    // To the rest place, sunk by `depth` times the sink distance.
    void Sink(float depth);

private:
    tween::Tween m_RendererTween, m_ImageTween, m_MoveTween;
};

// A button that only sinks and springs back (no tint, whether enabled or not); a click springs it
// back.
class ButtonInteractiveSub : public ButtonInteractive {
public:
    void OnStart() override;
    void OnPointerClickEvent() override;
    void OnPointerEnterEvent() override;
    void OnPointerExitEvent() override;
    void OnPointerDownEvent() override;
    void OnPointerUpEvent() override {}
};

}  // namespace dirudu
