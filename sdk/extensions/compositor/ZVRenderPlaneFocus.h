#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace dirudu {

// Puts the renderer's focus plane where the wearer looks: a physics ray of at most 100 m from the
// head along its forward direction; on a hit the focus distance becomes the hit's distance from the
// head. Without a hit the focus stays where it was.
class ZVRenderPlaneFocus : public engine::Behaviour {
public:
    static constexpr float kMaxDistance = 100.0f;

    void Start() override;
    void Update() override;

    // The last hit in the head's local space.
    const engine::Vector3& FocusPosition() const { return m_FocusPosition; }

private:
    engine::Ref<engine::Transform> m_Head;
    engine::Vector3 m_FocusPosition;
};

}  // namespace dirudu
