#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace dirudu {

// The head-following menu's anchor, on the anchor's object. The anchor trails the head's yaw by at
// most maximumDecaAngle and keeps diffZ ahead of and diffY above the camera; the menu rides on it
// small. After MENU_FRAMES + 1 frames of looking up (counted since the last trigger release) the menu
// comes down to 2.2 m in front of the wearer with its sound, and goes up again when the trigger is
// released. Main thread.
class HomeController : public engine::Behaviour {
public:
    static constexpr int MENU_FRAMES = 50;
    // Pitch read back in [0, 360): looking up by 25° to 90°, ends excluded.
    static constexpr float LOOK_UP_FROM = 270.0f;
    static constexpr float LOOK_UP_TO = 335.0f;
    static constexpr float MENU_DISTANCE = 2.2f;
    static constexpr float MENU_DROP = 0.2f;
    static constexpr float MENU_UP_SCALE = 0.2f;

    engine::Ref<engine::Transform> ZVCamera;
    float diffY = 0.0f;
    float diffZ = 1.0f;
    engine::Ref<engine::AudioSource> sound;
    engine::Ref<engine::SceneObject> menu;
    int counter = 0;
    bool menuDown = false;
    float maximumDecaAngle = 16.0f;

    // The camera's yaw minus the anchor's, brought into -180..180.
    float YawDifference() const;
    // The anchor's forward without its vertical part; the last one while the anchor faces straight
    // up or down.
    engine::Vector3 HorizontalDirection();

    void Start() override;
    void Update() override;

protected:
    // Whether the controller's trigger was released this frame.
    virtual bool TriggerReleased() const;

private:
    // The camera's yaw turned back towards the anchor by the largest allowed lag.
    engine::Quaternion TrailingYaw(float difference) const;
    void MenuStepTowardsAnchor(float frameTime);

    engine::Vector3 m_LastDirection = engine::Vector3::forward;
};

}  // namespace dirudu
