#pragma once

namespace dirudu {

// Asks Android for the microphone or the camera when it is not granted.
class PermissionHelper {
public:
    static constexpr const char* RECORD_AUDIO = "android.permission.RECORD_AUDIO";
    static constexpr const char* CAMERA = "android.permission.CAMERA";

    static void RequestMicrophontPermission();
    static void RequestCameraPermission();
};

}  // namespace dirudu
