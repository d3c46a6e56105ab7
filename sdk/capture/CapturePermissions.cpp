/*
 * Gates the start of a sound-recording capture behind Android's answers, which arrive one after
 * the other through task callbacks. The microphone answer decides whether the screen-capture
 * request is made at all, and that second answer supplies the projection. Every path ends either
 * in the start function or in one shared refusal step.
 */
#include "sdk/capture/CapturePermissions.h"

#include <exception>

#include "engine/app/Application.h"
#include "sdk/core/NativeConstants.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/errors/ZVInternalError.h"
#include "sdk/core/permissions/ZVAndroidPermissionsManager.h"

namespace dirudu {

namespace {

// The callback may be empty and is then skipped. It hears of the failure before the session gets
// the exception, which is wrapped as a pointer and not thrown here.
void Refuse(const std::string& log, const std::string& tip, const std::function<void(VideoCaptureResult)>& callback) {
    ZVDebugger::Error(log);
    if (callback) callback(VideoCaptureResult{CaptureResultType::UnknownError, 0});
    ZVSessionManager::Instance().OprateInitException(std::make_exception_ptr(ZVPermissionDenyError(tip)));
}

}  // namespace

void CapturePermissions::Request(const std::string& tag, const CameraParameters& parameters,
                                 std::function<void(const CameraParameters&)> start,
                                 std::function<void(VideoCaptureResult)> callback) {
    if (engine::Application::platform() != engine::RuntimePlatform::Android ||
        (!parameters.CaptureAudioApplication() && !parameters.CaptureAudioMic())) {
        start(parameters);
        return;
    }
    const std::string audioRefused = tag + " Record audio need the permission of '" + RecordAudioPermission + "'.";
    auto task = ZVAndroidPermissionsManager::RequestPermission(RecordAudioPermission);
    if (!task) {
        // Another request is open; its answer is not this one's.
        Refuse(audioRefused, NativeConstants::AudioPermissionDenyErrorTip, callback);
        return;
    }
    // Captures copies, because the answer can come after Request has returned and its reference
    // arguments are gone.
    task->ThenAction([tag, parameters, start, callback, audioRefused](const AndroidPermissionsRequestResult& result) {
        if (!result.IsAllGranted()) {
            Refuse(audioRefused, NativeConstants::AudioPermissionDenyErrorTip, callback);
            return;
        }
        // Microphone sound alone needs no projection, so MicAudio ends here, while
        // ApplicationAudio and ApplicationAndMicAudio go on to the second request.
        if (!parameters.CaptureAudioApplication()) {
            start(parameters);
            return;
        }
        auto screen = ZVAndroidPermissionsManager::RequestScreenCapture();
        auto answered = [tag, parameters, start, callback](const phone::JavaObject& projection) {
            if (!projection) {
                Refuse(tag + " Screen capture is denied by user.", NativeConstants::ScreenCaptureDenyErrorTip, callback);
                return;
            }
            CameraParameters granted = parameters;
            granted.mediaProjection = projection;
            start(granted);
        };
        // A request that could not be opened counts as a denial: the empty object takes the
        // refusal branch of the same handler.
        if (!screen) {
            answered(phone::JavaObject());
            return;
        }
        screen->ThenAction(answered);
    });
}

}  // namespace dirudu
