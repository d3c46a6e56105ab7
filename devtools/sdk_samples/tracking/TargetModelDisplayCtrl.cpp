/*
 * Turns a model by touch and scales and colours it on request. While TRIGGER is held, Update keeps
 * the last touch position in m_PreviousPos and UpdateScroll turns the model by the change since;
 * release sets it to (0, 0), which stands for no position.
 */
#include "devtools/sdk_samples/tracking/TargetModelDisplayCtrl.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "sdk/input/ZVInput.h"

namespace dirudu {

void TargetModelDisplayCtrl::Start() { ResetModel(); }

void TargetModelDisplayCtrl::Update() {
    // Stored before UpdateScroll runs in the same frame, so a new press starts from its own touch
    // point and the model does not jump.
    if (ZVInput::GetButtonDown(ControllerButton::TRIGGER)) m_PreviousPos = ZVInput::GetTouch();
    if (ZVInput::GetButton(ControllerButton::TRIGGER)) UpdateScroll();
    if (ZVInput::GetButtonUp(ControllerButton::TRIGGER)) m_PreviousPos = engine::Vector2::zero;
}

void TargetModelDisplayCtrl::UpdateScroll() {
    if (m_PreviousPos == engine::Vector2::zero || !modelTarget) return;
    const engine::Vector2 touch = ZVInput::GetTouch();
    // Only sideways movement counts: 0.1 in x over a 0.01 s frame at speed 10000 turns the model
    // by 10 degrees.
    modelTarget->Rotate(m_AroundLocalAxis, (touch.x - m_PreviousPos.x) * m_TouchScrollSpeed * engine::Time::deltaTime(),
                        engine::Space::Self);
    m_PreviousPos = touch;
}

void TargetModelDisplayCtrl::ResetModel() {
    if (modelTarget) modelTarget->SetLocalRotation(engine::Quaternion::identity);
    ChangeModelScale(0.0f);
    ChangeModelColor(defaultColor);
}

void TargetModelDisplayCtrl::ChangeModelColor(const engine::Color& color) {
    if (modelRenderer) modelRenderer->material()->SetColor(color);
}

void TargetModelDisplayCtrl::ChangeModelScale(float val) {
    // With the default range, 0.25 smooth-steps to 0.15625 and gives a scale of 1.3125; 0.5 gives
    // 2.
    if (modelTarget) modelTarget->SetLocalScale(engine::Vector3::one * engine::Mathf::SmoothStep(minScale, maxScale, val));
}

}  // namespace dirudu
