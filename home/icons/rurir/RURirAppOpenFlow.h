#pragma once

#include <any>
#include <memory>
#include <string>

namespace dirudu {

class AppInfo;
struct RURirAppInfo;

// Opening an installed MR application from the catalogue, the same for the open command and the
// catalogue icon: it waits while the wearer's recording is being finished, checks that the
// attached glasses run the application, shows the entering tip with pointing off and starts the
// application on the phone when the tip closes. Main thread.
class RURirAppOpenFlow {
public:
    // Who opens: the icon also announces the opening to the frame as the tip shows.
    enum class Variant { Command, Icon };

    static constexpr const char* RECORDING_DIALOG_LABEL = "DialogOpenMRWhileRecording";
    static constexpr const char* NOT_SUPPORT_DIALOG_LABEL = "DialogAppNotSupportOnDevice";
    static constexpr float RECORDING_TIP_DELAY = 0.3f;
    static constexpr float RECORDING_TIP_SECONDS = 2.0f;
    static constexpr float RECORDING_OPEN_DELAY = 2.8f;
    static constexpr float ENTERING_TIP_SECONDS = 2.0f;
    static constexpr float NOT_SUPPORT_TIP_SECONDS = 3.0f;

    // The home frame's entry of the installed package, or none (also for an empty name).
    static std::shared_ptr<AppInfo> GetInstalledApp(const std::string& packageName);

    // record: the catalogue's record of the application (the analytics values); sender: the
    // sender of the recording's finish event.
    static void OnClickMRApp(const std::shared_ptr<AppInfo>& appInfo, const std::shared_ptr<const RURirAppInfo>& record,
                             Variant variant, const std::any& sender);
    static void TryOpenApp(const std::shared_ptr<AppInfo>& appInfo, const std::shared_ptr<const RURirAppInfo>& record,
                           Variant variant);
};

}  // namespace dirudu
