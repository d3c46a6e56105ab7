#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "sdk/core/hands/HandState.h"
#include "sdk/input/ControllerHandEnum.h"

namespace dirudu {

class ZVPointerRaycaster;

// A hand's laser: each input update it places this object at the hand controller's pose and
// switches the raycaster's object on only while the hand can point (laser mode, raycasters on,
// hand tracking running, a valid pointer). Main thread.
class ZVHandPointer : public engine::Behaviour {
public:
    // Scene settings; set them before the component wakes.
    HandEnum handEnum = HandEnum::None;
    engine::Ref<ZVPointerRaycaster> raycaster;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateTracker();
    void TrackPose();

    // The laser was switched on in the last update.
    bool pointerEnabled() const { return m_PointerEnabled; }
    ControllerHandEnum controllerHandEnum() const { return m_controllerHandEnum; }

private:
    // The hand's pose is the controller's; a recentre changes nothing of it.
    void OnRecentering() {}

    ControllerHandEnum m_controllerHandEnum = ControllerHandEnum::Left;
    bool m_PointerEnabled = false;
};

}  // namespace dirudu
