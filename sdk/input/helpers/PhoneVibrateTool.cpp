/*
 * Vibrates the phone through Android's vibrator service. Instance fetches and caches the Java
 * handles, the member calls pass straight through to the service, and TriggerVibrate wraps both
 * for callers that must not fail.
 */
#include "sdk/input/helpers/PhoneVibrateTool.h"

#include <exception>
#include <memory>
#include <string>

#include "foundation/android/natives/NativeActivity.h"
#include "foundation/android/natives/PhoneBound.h"
#include "phone/JavaClass.h"
#include "sdk/core/ZVDebugger.h"

namespace dirudu {

namespace {
std::unique_ptr<PhoneVibrateTool> _instance;
}

// The vibrator is fetched through the activity, so m_CurrentActivity must be declared before
// m_Vibrator in the class.
PhoneVibrateTool::PhoneVibrateTool(Key)
    : m_CurrentActivity(phone::JavaClass(NativeActivity::MAIN_ACTIVITY_CLASS)
                            .GetStatic<phone::JavaObject>(NativeActivity::CURRENT_ACTIVITY_FIELD)),
      m_Vibrator(m_CurrentActivity.Call<phone::JavaObject>("getSystemService", "vibrator")) {}

// A new instance replaces the old one when the phone has changed, so callers should not hold on to
// the reference.
PhoneVibrateTool& PhoneVibrateTool::Instance() {
    // The handles of a phone that stopped are gone with it.
    if (!_instance || !IsFromRunningPhone(_instance->m_Vibrator)) _instance = std::make_unique<PhoneVibrateTool>(Key());
    return *_instance;
}

void PhoneVibrateTool::DoVibrate() { m_Vibrator.Call("vibrate"); }

void PhoneVibrateTool::DoVibrate(std::int64_t milliseconds) { m_Vibrator.Call("vibrate", milliseconds); }

void PhoneVibrateTool::DoVibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    m_Vibrator.Call("vibrate", pattern, repeat);
}

void PhoneVibrateTool::CancelVibrate() { m_Vibrator.Call("cancel"); }

bool PhoneVibrateTool::HasVibrator() { return m_Vibrator.Call<bool>("hasVibrator"); }

void PhoneVibrateTool::TriggerVibrate(float durationSeconds) {
    // Instance is inside the try because fetching the handles can throw too; a failure ends as a
    // warning.
    try {
        PhoneVibrateTool& tool = Instance();
        // Seconds become whole milliseconds with the fraction dropped: 0.25 gives 250, and 0.0005
        // gives 0.
        if (tool.HasVibrator()) tool.DoVibrate(static_cast<std::int64_t>(durationSeconds * 1000));
    } catch (const std::exception& error) {
        ZVDebugger::Warning(std::string("[PhoneVibrateTool] The phone cannot vibrate: ") + error.what());
    }
}

}  // namespace dirudu
