/*
 * Switches the gaze raycaster and copies the camera centre's pose while gaze pointing is on. Start
 * tracks once, so the pose does not wait for the first state update.
 */
#include "sdk/input/visuals/GazeTracker.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "sdk/input/ZVInput.h"

namespace dirudu {

void GazeTracker::Start() { Track(); }

void GazeTracker::OnEnable() { ZVInput::OnControllerStatesUpdated += ZVEvent<>::Handler(this, &GazeTracker::Track); }

void GazeTracker::OnDisable() { ZVInput::OnControllerStatesUpdated -= ZVEvent<>::Handler(this, &GazeTracker::Track); }

void GazeTracker::Track() {
    engine::Ref<engine::Transform> center = ZVInput::CameraCenter();
    // Without a camera centre the raycaster and the pose stay as they were.
    if (!center) return;
    m_IsEnabled = ZVInput::RaycastersActive() && ZVInput::RaycastMode() == RaycastModeEnum::Gaze;
    if (m_Raycaster) m_Raycaster->sceneObject()->SetActive(m_IsEnabled);
    if (m_IsEnabled) transform()->SetPositionAndRotation(center->position(), center->rotation());
}

}  // namespace dirudu
