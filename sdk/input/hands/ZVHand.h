#pragma once

#include "engine/core/Behaviour.h"
#include "sdk/core/hands/HandState.h"

namespace dirudu {

// Names a hand in the scene: it registers with the hands manager when created (a component
// without a hand is reported and never registered) and leaves when destroyed.
class ZVHand : public engine::Behaviour {
public:
    // Set before the component wakes.
    HandEnum m_HandEnum = HandEnum::None;

    HandEnum handEnum() const { return m_HandEnum; }
    // The manager's state of this hand; none without a hand.
    HandState* GetHandState() const;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace dirudu
