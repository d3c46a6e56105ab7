#include "android/keyboard/InputKeyboardStateTip.h"

#include "engine/core/SceneObject.h"
#include "sdk/input/ZVEventCenter.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/interaction/NativeAppInput.h"

namespace dirudu {

namespace {

engine::Routine SwitchAfterDelay(InputKeyboardStateTip* tip, bool blockRaycast) {
    co_await engine::WaitForSeconds{InputKeyboardStateTip::SWITCH_DELAY};
    tip->SetRaycasterBlockEnabled(blockRaycast);
}

}  // namespace

void InputKeyboardStateTip::Start() {
    if (!m_Inited) Init();
}

void InputKeyboardStateTip::Init() {
    if (root) root->SetActive(false);
    m_Inited = true;
}

void InputKeyboardStateTip::Show() {
    if (root) root->SetActive(true);
    SwitchLater(true);
    ZVInput::TriggerHapticVibration(0.09f, 200.0f, 0.8f);
}

void InputKeyboardStateTip::Hide() {
    if (root) root->SetActive(false);
    SwitchLater(false);
}

void InputKeyboardStateTip::SwitchLater(bool blockRaycast) {
    if (m_Pending) StopCoroutine(m_Pending);
    // The routine lives on this component: it ends with it.
    m_Pending = StartCoroutine(SwitchAfterDelay(this, blockRaycast));
}

void InputKeyboardStateTip::SetRaycasterBlockEnabled(bool blockRaycast) {
    if (!m_Inited) return;
    const bool visible = !blockRaycast;
    ZVInput::SetReticleVisualActive(visible);
    ZVInput::SetLaserVisualActive(visible);
    NativeAppInput::RaycastEnabled = visible;
    ZVEventCenter::SetRaycasterTempBlockEnabled(blockRaycast);
}

}  // namespace dirudu
