#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// Keeps a panel's front towards the wearer: every frame its forward axis points from the head to
// the panel.
class LookAtCamera : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> m_Target;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace dirudu
