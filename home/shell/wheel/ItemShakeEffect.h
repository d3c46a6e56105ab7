#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace dirudu {

// Wobbles a selected wheel button with the thumb and tilts it with the head.
class ItemShakeEffect : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> childTran;
    float moveFactor = 8.0f;
    float rotateFactor = 1.0f;  // not used
    engine::Vector3 originPos;
    engine::Quaternion originQua;

    // The tilt follows the head's pitch and yaw read as signed angles, each held within ±30°,
    // so that looking up tilts the other way than looking down.
    void SlightShakeWithTouch(const engine::Vector2& move);
    void ResetPose();
    // The tilt of a head rotation's x and y angles (0 to 360), as signed angles within ±30°.
    static engine::Vector3 HeadTilt(const engine::Vector3& headEulerAngles);

protected:
    void Awake() override;
};

}  // namespace dirudu
