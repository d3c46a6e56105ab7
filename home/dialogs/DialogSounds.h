#pragma once

namespace dirudu {

// The sounds of the dialogs' answer buttons, through the sound-effect manager when there is one.
struct DialogSounds {
    static constexpr const char* CONFIRM = "Notification_Confirm.wav";
    static constexpr const char* CANCEL = "Notification_Cancel.wav";

    static void PlayConfirm();
    static void PlayCancel();
};

}  // namespace dirudu
