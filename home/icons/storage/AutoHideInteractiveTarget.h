#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class LaserRaycastCollisionReceiver;

// Hides its object once the laser has been off its receiver for the interval. Main thread.
class AutoHideInteractiveTarget : public engine::Behaviour {
public:
    engine::Ref<LaserRaycastCollisionReceiver> m_laserRaycastReceiver;
    float autoHideTriggerInterval = 2.0f;

    float AutoHideTimer() const { return m_AutoHideTimer; }

    void OnEnable() override;
    void Update() override;

private:
    float m_AutoHideTimer = 0.0f;
};

}  // namespace dirudu
