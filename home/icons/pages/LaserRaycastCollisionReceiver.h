#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace dirudu {

// Tells when the domain hand's laser starts and stops pointing at this object's box: the laser
// hits some collider and its ray crosses the box. Needs a box collider, which it makes a trigger.
// Main thread.
class LaserRaycastCollisionReceiver : public engine::Behaviour {
public:
    engine::Event<> OnHover;
    engine::Event<> OnOut;

    bool IsBeingPointAt() const { return m_IsBeingPointAt; }
    void Hover() { OnHover.Invoke(); }
    void Out() { OnOut.Invoke(); }

    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::BoxCollider> m_BoxCollider;
    bool m_IsBeingPointAt = false;
};

}  // namespace dirudu
