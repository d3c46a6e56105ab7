#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sdk/input/interaction/IPhoneMenuHome.h"

namespace dirudu {

// Where the phone menu reaches the home space: the implementation registered at start-up. Before
// one is registered every call is logged and does nothing, answering false or -1. Main thread.
class PhoneMenuHome {
public:
    // Replaces the implementation; nullptr removes it.
    static void Register(std::shared_ptr<IPhoneMenuHome> home);
    static bool IsRegistered();

    static bool MainMenuInitialized();
    static bool ChangeSlamMode(int mode, bool showTip);
    static void CollectAllWidgets(bool immediate);
    static int OpenQuestionDialog(const std::string& messageKey, const std::string& confirmKey,
                                  const std::string& cancelKey, std::function<void()> onConfirm);
    static bool IsDialogOpen(int dialogId);
    static bool OpenRGBCameraErrorDialog(const std::string& messageKey, const std::string& confirmKey,
                                         const std::string& titleKey, const std::string& iconPath,
                                         std::function<void()> onClosed);
    static void OpenDebugSettingPage();
    static void ShowToast(const std::string& message);
};

}  // namespace dirudu
