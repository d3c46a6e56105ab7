#pragma once

#include <functional>
#include <string>

#include "sdk/capture/CameraParameters.h"

namespace dirudu {

// The Android steps before a capture mode that records sound may start: the microphone permission
// for either kind of sound, then, for the application's sound, the screen-capture grant, whose
// projection goes into the parameters `start` gets. Off Android, or without sound, `start` runs at
// once. A refusal logs "<tag> Record audio need the permission of
// 'android.permission.RECORD_AUDIO'." or "<tag> Screen capture is denied by user.", reports
// UnknownError to the callback and hands the session its permission error; start is not called.
class CapturePermissions {
public:
    static constexpr const char* RecordAudioPermission = "android.permission.RECORD_AUDIO";

    static void Request(const std::string& tag, const CameraParameters& parameters,
                        std::function<void(const CameraParameters&)> start,
                        std::function<void(VideoCaptureResult)> callback);
};

}  // namespace dirudu
