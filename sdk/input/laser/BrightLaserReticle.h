#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "tween/Tween.h"

namespace dirudu {

class ZVPointerRaycaster;

// The home space's reticle: at the end of each frame it takes the look of what the raycaster
// points at (a LaserRaycastTarget's kind, with and without the trigger held), sits on the hit and
// keeps its apparent size; with nothing hit it hides, still placed at its default distance.
class BrightLaserReticle : public engine::Behaviour {
public:
    enum class ReticleState {
        Hide = 0,
        Normal = 1,
        Hover = 2,
        Pause = 3,
        PauseClick = 4,
        Play = 5,
        PlayClick = 6,
        HandUp = 7,
        HandDown = 8,
    };

    // Scene settings.
    engine::Ref<ZVPointerRaycaster> m_Raycaster;
    engine::Ref<engine::SceneObject> m_DefaultVisual, m_HoverVisual, m_IBeamVisual, m_PauseVisual, m_PlayVisual,
        m_HandUpVisual, m_HandDownVisual;
    float m_HoverEffectDuration = 0.3f;
    float defaultDistance = 2.5f;
    float reticleSizeRatio = 0.02f;

    const engine::Ref<ZVPointerRaycaster>& Raycaster() const { return m_Raycaster; }
    void SetVisible(bool visible) { m_IsVisible = visible; }
    const engine::Ref<engine::SceneObject>& HitTarget() const { return m_HitTarget; }
    ReticleState State() const { return m_State; }

    void PlayHoverTween();
    void PlayPauseTween();
    void PlayPlayTween();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnEndOfFrame();

private:
    void InitHoverTween();
    void SetState(ReticleState state);
    void ShowOnly(const engine::Ref<engine::SceneObject>& visual);
    // A new linear scale tween of the visual to a uniform scale, replacing the running one.
    void ScaleTo(tween::Tween& running, const engine::Ref<engine::SceneObject>& visual, float scale);

    engine::Ref<engine::SceneObject> m_HitTarget;
    bool m_IsVisible = true;
    ReticleState m_State = ReticleState::Hide;
    bool m_HasState = false;
    tween::Tween m_HoverEffectTween, m_PauseEffectTween, m_PlayEffectTween;
    engine::Vector3 m_HoverScale = engine::Vector3::one;
};

}  // namespace dirudu
