#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "tween/Tween.h"

namespace dirudu {

// What the fade elements of a window share: each frame the element decides whether its canvas
// group should show and, only when that differs from the last decision, replaces the running fade
// with one from the current alpha (out-exponential), so flicker never stacks fades.
class WidgetFadeElement : public engine::Behaviour {
public:
    float fadeInDuration = 1.8f;
    float fadeOutDuration = 0.7f;

    // Stops the running fade.
    void ClearTween();
    bool currentVisible() const { return m_CurrentWidgetHovering; }
    const engine::Ref<engine::CanvasGroup>& canvasGroup() const { return m_CanvasGroup; }

    // The initial alpha is put before the first frame, once the template has set the fields.
    void Start() override;
    void Update() override;
    void OnDestroy() override { ClearTween(); }

protected:
    // Alpha when the element is created: 1 or 0.
    virtual float InitialAlpha() const { return 0.0f; }
    // False while the element lacks what it decides from; it then does nothing.
    virtual bool CanDecide() const = 0;
    virtual bool IsVisible() const = 0;
    virtual float DurationTo(bool visible) const { return visible ? fadeInDuration : fadeOutDuration; }
    // Fades to the alpha without changing the decision.
    void FadeTo(float alpha, float duration);

    tween::Tween m_FadeTween;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    bool m_CurrentWidgetHovering = false;
};

}  // namespace dirudu
