/*
 * Turns controller clicks and a held hand gesture into calls on the home menu and the visual
 * profiler, and ends the application on request. Clicks arrive through listeners that are
 * registered while the component is enabled; the gesture is polled in each Update.
 */
#include "devtools/sdk_samples/hub/AppManager.h"

#include <exception>
#include <limits>
#include <string>

#include "devtools/sdk_samples/hub/ZVHomeMenu.h"
#include "engine/app/Application.h"
#include "engine/time/Time.h"
#include "foundation/android/natives/NativeActivity.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/profiler/ZVVisualProfiler.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/hands/HandsManager.h"

namespace dirudu {

void AppManager::OnEnable() {
    for (ControllerHandEnum hand : {ControllerHandEnum::Right, ControllerHandEnum::Left}) {
        ZVInput::AddClickListener(hand, ControllerButton::HOME, {this, &AppManager::OnHomeButtonClick});
        ZVInput::AddClickListener(hand, ControllerButton::APP, {this, &AppManager::OnAppButtonClick});
    }
}

void AppManager::OnDisable() {
    for (ControllerHandEnum hand : {ControllerHandEnum::Right, ControllerHandEnum::Left}) {
        // Hands, buttons and methods mirror OnEnable; a pair left out here would stay registered
        // after the component is disabled.
        ZVInput::RemoveClickListener(hand, ControllerButton::HOME, {this, &AppManager::OnHomeButtonClick});
        ZVInput::RemoveClickListener(hand, ControllerButton::APP, {this, &AppManager::OnAppButtonClick});
    }
}

void AppManager::Update() { CheckSystemGesture(); }

void AppManager::CheckSystemGesture() {
    if (!ZVInput::Hands().IsPerformingSystemGesture()) {
        m_SystemGestureTimer = 0.0f;
        return;
    }
    // Once the menu has opened, the timer holds the lowest float, about -3.4e38. Adding a frame's
    // 0.016 rounds back to the same value, so a new hold counts only after a frame without the
    // gesture has set the timer to 0.
    m_SystemGestureTimer += engine::Time::deltaTime();
    if (m_SystemGestureTimer > SYSTEM_GESTURE_KEEP_DURATION) {
        // Cannot reach the limit again while the same gesture lasts.
        m_SystemGestureTimer = std::numeric_limits<float>::lowest();
        ZVHomeMenu::Show();
    }
}

void AppManager::OnHomeButtonClick() { ZVHomeMenu::Toggle(); }

void AppManager::OnAppButtonClick() {
    if (enableTriggerProfiler) CollectClickEvent();
}

// Counts short gaps, not clicks. Clicks at 10.00, 10.15 and 10.30 s make two gaps under 0.2 s, so
// the counter reaches 2, one less than the click count, at the third click.
void AppManager::CollectClickEvent() {
    const float now = engine::Time::unscaledTime();
    if (now - m_LastClickTime < QUICK_CLICK_GAP) {
        ++m_CumulativeClickNum;
        if (m_CumulativeClickNum == TRIGGER_PROFILER_CLICK_COUNT - 1) {
            ZVVisualProfiler::Instance()->Switch(!m_IsProfilerOpened);
            m_IsProfilerOpened = !m_IsProfilerOpened;
            m_CumulativeClickNum = 0;
        }
    } else {
        m_CumulativeClickNum = 0;
    }
    m_LastClickTime = now;
}

void AppManager::QuitApplication(bool backToZEVarad) {
    if (backToZEVarad) {
        ZVDebugger::Info("QuitApplication backToZEVarad");
        // On other platforms the flag adds only the log line above; the quit at the end runs
        // either way.
        if (engine::Application::platform() == engine::RuntimePlatform::Android) {
            try {
                phone::JavaObject intent = phone::JavaObject::New("android.content.Intent");
                intent.Call<phone::JavaObject>("setAction", RETURN_ACTION);
                intent.Call<phone::JavaObject>("addFlags", static_cast<std::int32_t>(FLAG_ACTIVITY_NEW_TASK));
                intent.Call<phone::JavaObject>("putExtra", RETURN_EXTRA, true);
                CurrentActivity().Call("startActivity", intent);
            } catch (const std::exception& error) {
                // The sample ends all the same.
                ZVDebugger::Error(std::string("QuitApplication: the home space was not started: ") + error.what());
            }
        }
    }
    ZVDebugger::Info("QuitApplication QuitApp");
    ZVDevice::QuitApp();
}

phone::JavaObject AppManager::CurrentActivity() { return NativeActivity::CurrentActivity(); }

}  // namespace dirudu
