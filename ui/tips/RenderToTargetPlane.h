#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace dirudu {

// Puts the renderer's focus plane at whatever the head looks at: a physics ray from 0.3 m in
// front of the head, up to 100 m; the last hit's distance stays while nothing is hit.
class RenderToTargetPlane : public engine::Behaviour {
public:
    static constexpr float MinFocusDistance = 0.3f;

    engine::Ref<engine::Transform> m_HeadTransfrom;

    // The last hit in head space; (0, 0, 1.4) until the first.
    const engine::Vector3& focusPosition() const { return m_FocusPosition; }

    void Update() override;

private:
    engine::Vector3 m_FocusPosition{0.0f, 0.0f, 1.4f};
    engine::RaycastHit hitResult;
};

}  // namespace dirudu
