#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/RoutineHandle.h"

namespace dirudu {

class ZVPointerRaycaster;

// The SDK's plain reticle: at the end of each frame it sits on the raycaster's hit (its hover
// look) or at its default distance ahead (its default look), scaled with its distance to the head
// so it keeps its apparent size.
class ZVLaserReticle : public engine::Behaviour {
public:
    enum class ReticleState { Hide = 0, Normal = 1, Hover = 2 };

    // Scene settings.
    engine::Ref<ZVPointerRaycaster> m_Raycaster;
    engine::Ref<engine::SceneObject> m_DefaultVisual;
    engine::Ref<engine::SceneObject> m_HoverVisual;
    float defaultDistance = 2.5f;
    float reticleSizeRatio = 0.02f;

    void SetVisible(bool visible) { m_IsVisible = visible; }
    // The object under the reticle in the last frame.
    const engine::Ref<engine::SceneObject>& HitTarget() const { return m_HitTarget; }
    ReticleState State() const { return m_State; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // The frame's placement; runs at the end of each frame while enabled.
    void OnEndOfFrame();

private:
    void SetState(ReticleState state);

    engine::Ref<engine::SceneObject> m_HitTarget;
    bool m_IsVisible = true;
    ReticleState m_State = ReticleState::Hide;
    engine::RoutineHandle m_Routine;
};

}  // namespace dirudu
