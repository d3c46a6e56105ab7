/*
 * Wraps the native glasses-control calls around one handle. Create obtains the handle and the
 * other methods pass its current value to the library; until a Create succeeds that value is 0.
 * Each result code goes through ResultOf to NativeErrorListener::Check with the method's name, and
 * the last argument chooses between raising a failure (true) and logging it (false).
 */
#include "sdk/core/native/NativeGlassesController.h"

#include "sdk/core/errors/NativeErrorListener.h"

namespace dirudu {

void NativeGlassesController::Create() {
    std::uint64_t handle = 0;
    const NativeResult result = ResultOf(::ZVGlassesControlCreate(&handle));
    // Stored on success only, so a failed Create leaves the earlier handle in place.
    if (result == NativeResult::Success) m_GlassesControllerHandle.store(handle);
    NativeErrorListener::Check(result, this, "Create", false);
}

void NativeGlassesController::Start() {
    // Since a failure here can throw, callers of Start, Pause and Resume must be ready for an
    // exception.
    NativeErrorListener::Check(ResultOf(::ZVGlassesControlStart(GlassesControllerHandle())), this, "Start", true);
}

void NativeGlassesController::Pause() {
    NativeErrorListener::Check(ResultOf(::ZVGlassesControlPause(GlassesControllerHandle())), this, "Pause", true);
}

void NativeGlassesController::Resume() {
    NativeErrorListener::Check(ResultOf(::ZVGlassesControlResume(GlassesControllerHandle())), this, "Resume", true);
}

void NativeGlassesController::Stop() {
    NativeErrorListener::Check(ResultOf(::ZVGlassesControlStop(GlassesControllerHandle())), this, "Stop", false);
}

void NativeGlassesController::Destroy() {
    NativeErrorListener::Check(ResultOf(::ZVGlassesControlDestroy(GlassesControllerHandle())), this, "Destroy", false);
}

GlassesTemperatureLevel NativeGlassesController::GetTempratureLevel() const {
    std::int32_t level = static_cast<std::int32_t>(GlassesTemperatureLevel::TEMPERATURE_LEVEL_NORMAL);
    const NativeResult result = ResultOf(::ZVGlassesControlGetTemperatureLevel(GlassesControllerHandle(), &level));
    NativeErrorListener::Check(result, this, "GetTempratureLevel", false);
    // Checked apart from the preset, so that a value written by a failing call is not returned.
    if (result != NativeResult::Success) return GlassesTemperatureLevel::TEMPERATURE_LEVEL_NORMAL;
    // The cast checks no range: a number without a named level reaches the caller as it is.
    return static_cast<GlassesTemperatureLevel>(level);
}

void NativeGlassesController::RegisGlassesWearCallBack(ZVGlassesControlWearCallback callback, std::uint64_t userdata) {
    NativeErrorListener::Check(
        ResultOf(::ZVGlassesControlSetGlassesWearingCallback(GlassesControllerHandle(), callback, userdata)), this,
        "RegisGlassesWearCallBack", false);
}

void NativeGlassesController::RegisGlassesPlugOutCallBack(ZVGlassesControlPlugOffCallback callback,
                                                          std::uint64_t userdata) {
    NativeErrorListener::Check(
        ResultOf(::ZVGlassesControlSetGlassesDisconnectedCallback(GlassesControllerHandle(), callback, userdata)), this,
        "RegisGlassesPlugOutCallBack", false);
}

void NativeGlassesController::RegistGlassesEventCallBack(ZVGlassesControlNotifyQuitAppCallback callback) {
    // No user data goes along, so the callback cannot learn from it which object it is meant for.
    NativeErrorListener::Check(
        ResultOf(::ZVGlassesControlSetNotifyQuitAppCallback(GlassesControllerHandle(), callback, nullptr)), this,
        "RegistGlassesEventCallBack", false);
}

}  // namespace dirudu
