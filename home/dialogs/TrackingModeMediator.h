#pragma once
#include <string>

namespace dirudu {

// The tracking dialogs' mediator, as far as the home centre uses it: the short note that the
// tracking mode was switched.
class TrackingModeMediator {
public:
    static constexpr const char* Kind = "TrackingModeSwitchDialog";
    // Seconds the note stays.
    static constexpr float SwitchDialogAliveTimeout = 2.0f;

    // Shows the note with the localised text of the key; mode is the follow mode switched to.
    static void ShowSwitchSlamDialog(int mode, const std::string& textKey);
};

}  // namespace dirudu
