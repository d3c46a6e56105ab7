#pragma once

#include <string>

namespace dirudu {

// Constants of the glasses SDK: the execution order of its components (lower runs first, all
// other components 0) and the tip texts of its errors. The application's localisation replaces
// the disconnect, version-mismatch and unknown-error tips; the texts are read when a tip is made.
// The tips are read and written on the main thread.
class NativeConstants {
public:
    static constexpr int DIRORAVEUPDATER_ORDER = -1000;
    static constexpr int ZVRENDER_ORDER = -300;
    static constexpr int ZVVIRTUALDISPLAY_ORDER = -200;
    static constexpr int ZVSESSIONBEHAVIOUR_ORDER = -100;
    static constexpr int ZVINPUT_ORDER = -50;

    // Recording defaults: video bit rate, sound rate and bit rate, and the recorders' volumes.
    static constexpr int RECORD_VIDEO_BITRATE_DEFAULT = 10240000;
    static constexpr int RECORD_AUDIO_SAMPLERATE_DEFAULT = 16000;
    static constexpr int RECORD_AUDIO_BITRATE_DEFAULT = 128000;
    static constexpr float RECORD_VOLUME_MIC = 5.0f;
    static constexpr float RECORD_VOLUME_APP = 1.0f;

    static inline std::string GlassesDisconnectErrorTip = "Please connect your Zelvo Glasses.";
    static inline std::string GlassesNotAvailbleErrorTip = "Please make sure your Zelvo Glasses is available";
    static inline std::string SdkVersionMismatchErrorTip = "Please update to the latest version of ZVSDK.";
    static inline std::string SdcardPermissionDenyErrorTip =
        "There is no read permission for sdcard. Please go to the authorization management page of the device to "
        "authorize.";
    static inline std::string UnknowErrorTip = "Unkown error! \nPlease contact Zelvo's customer service.";
    static inline std::string UnSupportDeviceErrorTip =
        "App doesn't suppport to run on current glass! \nPlease contact App developer's customer service.";
    static inline std::string DPDeviceNotFindErrorTip =
        "Zelvo Glasses display device not find! \nPlease contact Zelvo's customer service.";
    static inline std::string GetDisplayFailureErrorTip =
        "Orvanta display device not find! \nPlease contact Zelvo's customer service.";
    static inline std::string DisplayModeMismatchErrorTip =
        "Display mode mismatch, as Orvanta mode is needed! \nPlease contact Zelvo's customer service.";
    static inline std::string AudioPermissionDenyErrorTip =
        "Record audio needs the permission of \n'android.permission.RECORD_AUDIO', Add it to the "
        "'AndroidManifest.xml'";
    static inline std::string ScreenCaptureDenyErrorTip = "Screen capture needs to be approved.";
    static inline std::string RGBCameraDeviceNotFindErrorTip =
        "Please check the FAQ on the Zelvo's official website to enable the RGB Camera.";
    static inline std::string UnSupportedHandtrackingCalculationErrorTip =
        "The device in use does not support hand tracking calculation.";
};

}  // namespace dirudu
