#pragma once
#include <string>

namespace dirudu {

// The tracking dialogs' mediator, as far as the home centre uses it: the short note that the
// tracking mode was switched.
class TrackingModeMediator {
public:
    // The note's label in the dialog container.
    static constexpr const char* SwitchDialogLabel = "TrackingModeSwitchDialog";
    // Seconds the note stays.
    static constexpr float SwitchDialogAliveTimeout = 2.0f;

    // Shows the note with the localised text of the key, in the design's message dialog; a note
    // still there is closed first. mode is the follow mode switched to.
    static void ShowSwitchSlamDialog(int mode, const std::string& textKey);
};

}  // namespace dirudu
