#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// Hiding and showing its object continues its animation where it stopped instead of restarting it.
class DontRePlayAnimateOnEnable : public engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    // After the animator's step, so the time kept is the one last shown.
    void LateUpdate() override;
    void OnDisable() override;

    float animateTime() const { return m_AnimateTime; }

private:
    engine::Ref<engine::Animator> mAnim;
    float m_AnimateTime = 0.0f;
};

}  // namespace dirudu
