#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class BaseDialog;

// Sits on the dialog the home centre opens after a tracking-mode switch: the switching tip until
// tracking is good again (or a limit ran out), then the new mode's tip, then the dialog closes.
class TrackingModeMediator : public engine::Behaviour {
public:
    static constexpr const char* DIALOG_LABEL = "ChangeSlam";
    static constexpr const char* SWITCHING_ICON = "Views/Dialogs/Icons/TrackingModeSwitching";
    static constexpr float TOAST_SECONDS = 3.0f;

    // Opens the switch's dialog with the key's text, unless the last one is still open; without a
    // default container the text is a head-locked toast. mode: 0 6DoF, 1 3DoF, 2 0DoF.
    static void ShowSwitchSlamDialog(int slamMode, const std::string& languageKey);
    // The mediator on the dialog's object, added when missing and started; none without a dialog.
    static engine::Ref<TrackingModeMediator> Create(const engine::Ref<BaseDialog>& dialog, int slamMode);
    // The id of the last switch dialog.
    static int& DialogID();

    void InitWithDialog(const engine::Ref<BaseDialog>& dialog, int slamMode);
    // Ends the switching when tracking is good, or whatever it is when ignoreTrackingReason.
    void CheckTrackingState(bool ignoreTrackingReason);
    // The message of a MessageDialog or an AlertDialog_Common; other dialogs are left alone.
    void Dialog_SetMessage(const std::string& message);

    bool isSwitching() const { return m_IsSwitching; }

protected:
    void Update() override;

private:
    int m_SlamMode = 0;
    engine::Ref<BaseDialog> m_Dialog;
    float m_Period = 1.0f;
    float m_Timer = 0.0f;
    float m_Limit = 10.0f;
    bool m_IsSwitching = true;
};

}  // namespace dirudu
