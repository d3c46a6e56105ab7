#pragma once

#include <functional>
#include <memory>
#include <string>

namespace dirudu {

// What the status bar and its follow-mode toggles need of the rest of the home: the dialog types
// and the home centre. The home registers an implementation at start-up; before one is
// registered every call is logged and answers false or -1. Main thread.
class IStatusBarHome {
public:
    virtual ~IStatusBarHome() = default;

    // The shut-down dialog (priority 7); onExit runs on its exit button. The dialog's id.
    virtual int OpenShutdownDialog(std::function<void()> onExit) = 0;
    // A two-button question with localisation keys. The dialog's id.
    virtual int OpenQuestionDialog(const std::string& messageKey, const std::string& confirmKey,
                                   const std::string& cancelKey, std::function<void()> onConfirm) = 0;
    // The dialog with the id is shown or waiting to be shown.
    virtual bool IsDialogOpen(int dialogId) = 0;
    // The RGB-camera alert with localisation keys and an icon; onClosed runs on its confirm and on
    // its close. False when it could not be opened.
    virtual bool OpenRGBCameraErrorDialog(const std::string& messageKey, const std::string& confirmKey,
                                          const std::string& titleKey, const std::string& iconPath,
                                          std::function<void()> onClosed) = 0;
    // Asks the home centre for the tracking mode (0 6DoF, 1 3DoF, 2 0DoF); false when refused.
    virtual bool ChangeSlamMode(int mode, bool showTip) = 0;
};

class StatusBarHome {
public:
    // Replaces the implementation; nullptr removes it.
    static void Register(std::shared_ptr<IStatusBarHome> home);

    static int OpenShutdownDialog(std::function<void()> onExit);
    static int OpenQuestionDialog(const std::string& messageKey, const std::string& confirmKey,
                                  const std::string& cancelKey, std::function<void()> onConfirm);
    static bool IsDialogOpen(int dialogId);
    static bool OpenRGBCameraErrorDialog(const std::string& messageKey, const std::string& confirmKey,
                                         const std::string& titleKey, const std::string& iconPath,
                                         std::function<void()> onClosed);
    static bool ChangeSlamMode(int mode, bool showTip);
};

}  // namespace dirudu
