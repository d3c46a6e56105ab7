/*
 * Restarts a countdown on enabling and in each frame the laser rests on the receiver, then takes
 * off the frame's time and deactivates the object once the timer falls below zero.
 */
#include "home/icons/storage/AutoHideInteractiveTarget.h"

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "home/icons/pages/LaserRaycastCollisionReceiver.h"

namespace dirudu {

void AutoHideInteractiveTarget::OnEnable() { m_AutoHideTimer = autoHideTriggerInterval; }

void AutoHideInteractiveTarget::Update() {
    if (m_laserRaycastReceiver && m_laserRaycastReceiver->IsBeingPointAt()) m_AutoHideTimer = autoHideTriggerInterval;
    m_AutoHideTimer -= engine::Time::deltaTime();
    if (m_AutoHideTimer < 0.0f) {
        m_AutoHideTimer = 0.0f;
        sceneObject()->SetActive(false);
    }
}

}  // namespace dirudu
