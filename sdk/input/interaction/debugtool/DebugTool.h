#pragma once

#include <string>
#include <vector>

namespace dirudu {

// The developer's typed commands: the first word names a command, the other words are its
// arguments. Only the commands of a fixed table run, each with its own number of arguments
// (Test, fangdajing, theme, lan, focus, debug, tu, rgberror, takephoto, and OprateDebugInfo,
// which runs the words after it as a command); anything else is logged and refused. Main thread.
class DebugTool {
public:
    static constexpr const char* ErrorContentKey = "sdk_rgbcamera_notavailable_tip_content";
    static constexpr const char* ErrorConfirmKey = "dialog_laser_lost_tip_confirm";
    static constexpr const char* ErrorTitleKey = "sdk_rgbcamera_notavailable_tip_title";
    static constexpr const char* ErrorIcon = "Views/Dialogs/Icons/RGBCameraError";
    static constexpr const char* DebugSettingPagePath = "DebugSettingPageView";

    // The message split at single spaces; true when a command of the table ran.
    bool OprateDebugInfo(const std::string& msg);

private:
    bool Run(const std::vector<std::string>& words, std::size_t first);
};

}  // namespace dirudu
