#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"

namespace dirudu {

// Keeps a panel pitched toward the head: its forward points away from the head within the
// vertical plane along z, so it faces the viewer without ever turning sideways.
class LookAtCameraUpdate : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> Head;

protected:
    void Update() override;
};

}  // namespace dirudu
