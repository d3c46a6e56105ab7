#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace dirudu {

// Each frame puts the stereo focus plane at what the head looks at (up to 500 m); without a
// hit it stays where it was.
class SetFocusPlaneTool : public engine::Behaviour {
public:
    static constexpr float MaxDistance = 500.0f;

    void Update() override;

    const engine::Vector3& focusPosition() const { return m_FocusPosition; }

private:
    engine::Ref<engine::Transform> m_HeadTransfrom;
    engine::Vector3 m_FocusPosition;
    engine::RaycastHit hitResult;
};

}  // namespace dirudu
