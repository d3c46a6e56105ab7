/*
 * Records the object's own local pose in Start, then tweens the target image to the configured
 * pose on pointer enter and to the recorded one on exit. Both handlers go through Move and do
 * nothing without an image.
 */
#include "ui/tips/ImageVisualEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "tween/TransformTweens.h"

namespace dirudu {

void ImageVisualEffect::Start() {
    if (!targetImg) targetImg = GetComponent<engine::Image>();
    m_OriginPos = transform()->localPosition();
    m_OriginRot = transform()->localEulerAngles();
    m_OriginScale = transform()->localScale();
}

void ImageVisualEffect::OnPointerEnter(engine::PointerEventData&) {
    if (!targetImg) return;
    if (activeE) targetImg->sceneObject()->SetActive(true);
    // The fields are passed as the local pose to reach; they are not added to the recorded pose.
    Move({xOffset, yOffset, zOffset}, {xAngle, yAngle, zAngle}, {xScale, yScale, zScale});
}

void ImageVisualEffect::OnPointerExit(engine::PointerEventData&) {
    if (!targetImg) return;
    if (activeE) targetImg->sceneObject()->SetActive(false);
    Move(m_OriginPos, m_OriginRot, m_OriginScale);
}

void ImageVisualEffect::Move(const engine::Vector3& position, const engine::Vector3& euler,
                             const engine::Vector3& scale) {
    const engine::Ref<engine::Transform> image = targetImg->transform();
    // Each flag gates its own tween for both enter and exit.
    if (transPos) tween::LocalMove(image, position, doTransTime);
    if (transRot) tween::LocalRotate(image, euler, doTransTime);
    if (transScale) tween::Scale(image, scale, doTransTime);
}

}  // namespace dirudu
