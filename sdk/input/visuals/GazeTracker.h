#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// The head's pose tracker of the input rig: while the pointers are allowed and the raycast mode
// is Gaze, its raycaster's object is active and the tracker takes the camera centre's pose each
// frame after the controller states are refreshed. Main thread.
class GazeTracker : public engine::Behaviour {
public:
    // The gaze pointer's raycaster, set in the scene.
    engine::Ref<engine::Behaviour> m_Raycaster;

    bool IsEnabled() const { return m_IsEnabled; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Track();

    bool m_IsEnabled = false;
};

}  // namespace dirudu
