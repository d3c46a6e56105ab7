#pragma once

#include <functional>
#include <string>

namespace dirudu {

// What the phone menu's buttons need of the home space above the input layer: the home centre,
// the widget manager, the application-start proxy, the dialogs, the developer pages and the
// Android toast. The home side implements it and app/dirudu registers it with PhoneMenuHome.
// Main thread.
class IPhoneMenuHome {
public:
    virtual ~IPhoneMenuHome() = default;

    // The application-start proxy reports the main menu as initialised.
    virtual bool MainMenuInitialized() = 0;
    // Switches head tracking to 6DoF (0), 3DoF (1) or 0DoF (2); false when not possible now.
    virtual bool ChangeSlamMode(int mode, bool showTip) = 0;
    // Gathers every open window around the user, animated unless immediate.
    virtual void CollectAllWidgets(bool immediate) = 0;
    // A two-button question with localisation keys; the dialog's id.
    virtual int OpenQuestionDialog(const std::string& messageKey, const std::string& confirmKey,
                                   const std::string& cancelKey, std::function<void()> onConfirm) = 0;
    // The dialog with that id is shown or waiting to be shown.
    virtual bool IsDialogOpen(int dialogId) = 0;
    // The RGB-camera error dialog with localisation keys and an icon; onClosed runs when it is
    // confirmed or closed. False when it could not be opened.
    virtual bool OpenRGBCameraErrorDialog(const std::string& messageKey, const std::string& confirmKey,
                                          const std::string& titleKey, const std::string& iconPath,
                                          std::function<void()> onClosed) = 0;
    // Creates the developer settings page ("DebugSettingPageView").
    virtual void OpenDebugSettingPage() = 0;
    // A short Android toast.
    virtual void ShowToast(const std::string& message) = 0;
};

}  // namespace dirudu
