#include "sdk/core/native/NativeGlassesController.h"

#include "sdk/core/errors/NativeErrorListener.h"

namespace dirudu {

namespace {

NativeResult Result(ZVResult result) { return static_cast<NativeResult>(result); }

}  // namespace

void NativeGlassesController::Create() {
    std::uint64_t handle = 0;
    const NativeResult result = Result(::ZVGlassesControlCreate(&handle));
    if (result == NativeResult::Success) m_GlassesControllerHandle.store(handle);
    NativeErrorListener::Check(result, this, "Create", false);
}

void NativeGlassesController::Start() {
    NativeErrorListener::Check(Result(::ZVGlassesControlStart(GlassesControllerHandle())), this, "Start", true);
}

void NativeGlassesController::Pause() {
    NativeErrorListener::Check(Result(::ZVGlassesControlPause(GlassesControllerHandle())), this, "Pause", true);
}

void NativeGlassesController::Resume() {
    NativeErrorListener::Check(Result(::ZVGlassesControlResume(GlassesControllerHandle())), this, "Resume", true);
}

void NativeGlassesController::Stop() {
    NativeErrorListener::Check(Result(::ZVGlassesControlStop(GlassesControllerHandle())), this, "Stop", false);
}

void NativeGlassesController::Destroy() {
    NativeErrorListener::Check(Result(::ZVGlassesControlDestroy(GlassesControllerHandle())), this, "Destroy", false);
}

GlassesTemperatureLevel NativeGlassesController::GetTempratureLevel() const {
    std::int32_t level = static_cast<std::int32_t>(GlassesTemperatureLevel::TEMPERATURE_LEVEL_NORMAL);
    const NativeResult result = Result(::ZVGlassesControlGetTemperatureLevel(GlassesControllerHandle(), &level));
    NativeErrorListener::Check(result, this, "GetTempratureLevel", false);
    if (result != NativeResult::Success) return GlassesTemperatureLevel::TEMPERATURE_LEVEL_NORMAL;
    return static_cast<GlassesTemperatureLevel>(level);
}

void NativeGlassesController::RegisGlassesWearCallBack(ZVGlassesControlWearCallback callback, std::uint64_t userdata) {
    NativeErrorListener::Check(
        Result(::ZVGlassesControlSetGlassesWearingCallback(GlassesControllerHandle(), callback, userdata)), this,
        "RegisGlassesWearCallBack", false);
}

void NativeGlassesController::RegisGlassesPlugOutCallBack(ZVGlassesControlPlugOffCallback callback,
                                                          std::uint64_t userdata) {
    NativeErrorListener::Check(
        Result(::ZVGlassesControlSetGlassesDisconnectedCallback(GlassesControllerHandle(), callback, userdata)), this,
        "RegisGlassesPlugOutCallBack", false);
}

void NativeGlassesController::RegistGlassesEventCallBack(ZVGlassesControlNotifyQuitAppCallback callback) {
    NativeErrorListener::Check(
        Result(::ZVGlassesControlSetNotifyQuitAppCallback(GlassesControllerHandle(), callback, nullptr)), this,
        "RegistGlassesEventCallBack", false);
}

}  // namespace dirudu
