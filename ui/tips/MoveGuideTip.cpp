/*
 * Shows and hides the guide with its hints and mask, and with autoHideTip runs a countdown that
 * ShowTip starts and Update ends.
 */
#include "ui/tips/MoveGuideTip.h"

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "sdk/input/ZVInput.h"

namespace dirudu {

namespace {
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void MoveGuideTip::Awake() { HideTip(); }

void MoveGuideTip::ShowTip(bool enableScale, bool enableRotate) {
    if (ignoreTipOnce) {
        ignoreTipOnce = false;
        return;
    }
    sceneObject()->SetActive(true);
    m_DelayDisappearTimer = DELAY_DISAPPEAR_TIME;
    SetShown(scaleTip, enableScale);
    SetShown(rotateTip, enableRotate);
    SetShown(moveTip, true);
    SetShown(widgetMoveTipMask, true);
}

void MoveGuideTip::HideTip() {
    sceneObject()->SetActive(false);
    m_DelayDisappearTimer = 0.0f;
    SetShown(widgetMoveTipMask, false);
}

void MoveGuideTip::Update() {
    if (!autoHideTip) return;
    // The timer pauses, without being reset, while the trigger is up. Held through frames of 0.2 s
    // it goes 0.5, 0.3, 0.1, -0.1, and the Update after that hides the tip.
    if (m_DelayDisappearTimer <= 0.0f)
        HideTip();
    else if (ZVInput::GetButton(ControllerButton::TRIGGER))
        m_DelayDisappearTimer -= engine::Time::deltaTime();
}

}  // namespace dirudu
