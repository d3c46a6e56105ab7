/*
 * Poses a wheel item relative to the rest pose taken in Awake: the thumb's offset moves it and the
 * head's rotation tilts it. Each pose is computed from that rest pose and not from the previous
 * one, so repeated calls do not drift.
 */
#include "home/shell/wheel/ItemShakeEffect.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "framework/utilities/CacheTransform.h"

namespace dirudu {

namespace {

// (-180, 180]
float Signed(float degrees) {
    // 350 becomes -10, while -180 becomes 180 because the lower bound is excluded.
    float a = degrees;
    while (a > 180.0f) a -= 360.0f;
    while (a <= -180.0f) a += 360.0f;
    return a;
}

}  // namespace

void ItemShakeEffect::Awake() {
    originPos = transform()->localPosition();
    originQua = transform()->localRotation();
}

engine::Vector3 ItemShakeEffect::HeadTilt(const engine::Vector3& headEulerAngles) {
    // A pitch of 350 gives -10, and 200 becomes -160 and is held at -30.
    return {std::clamp(Signed(headEulerAngles.x), -30.0f, 30.0f), std::clamp(Signed(headEulerAngles.y), -30.0f, 30.0f),
            0.0f};
}

void ItemShakeEffect::SlightShakeWithTouch(const engine::Vector2& move) {
    transform()->SetLocalPosition(originPos + moveFactor * engine::Vector3(move.x, move.y, 0.0f));
    if (childTran) childTran->SetLocalPosition(engine::Vector3::zero);
    engine::Vector3 headAngles;
    // Without a head centre the angles stay zero, so the item keeps its rest rotation.
    if (const engine::Ref<engine::Transform> head = CacheTransform::headCenter())
        headAngles = engine::Quaternion::LookRotation(head->forward(), head->up()).EulerAngles();
    transform()->SetLocalRotation(originQua * engine::Quaternion::Euler(HeadTilt(headAngles)));
}

void ItemShakeEffect::ResetPose() {
    transform()->SetLocalPosition(originPos);
    transform()->SetLocalRotation(originQua);
    if (childTran) childTran->SetLocalPosition(engine::Vector3::zero);
}

}  // namespace dirudu
