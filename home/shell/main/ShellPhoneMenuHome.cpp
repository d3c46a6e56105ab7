/*
 * Passes the phone menu's calls on to the parts of the home that do the work. Dialogs and the
 * follow mode go through m_Home, the only state kept here; the other calls go straight to static
 * functions or to the window manager's shared instance. Results come back unchanged.
 */
#include "home/shell/main/ShellPhoneMenuHome.h"

#include <utility>

#include "android/AndroidNativeInterface.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "home/shell/AppStartProxy.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/statusbar/HomeStatusBarV2.h"

namespace dirudu {

bool ShellPhoneMenuHome::MainMenuInitialized() { return AppStartProxy::MainMenuInitialized(); }

bool ShellPhoneMenuHome::ChangeSlamMode(int mode, bool showTip) { return m_Home.ChangeSlamMode(mode, showTip); }

void ShellPhoneMenuHome::CollectAllWidgets(bool immediate) { WidgetManager::Instance().CollectAllWidgets(immediate); }

int ShellPhoneMenuHome::OpenQuestionDialog(const std::string& messageKey, const std::string& confirmKey,
                                           const std::string& cancelKey, std::function<void()> onConfirm) {
    // The callback is moved on, so onConfirm must not be used after this call.
    return m_Home.OpenQuestionDialog(messageKey, confirmKey, cancelKey, std::move(onConfirm));
}

bool ShellPhoneMenuHome::IsDialogOpen(int dialogId) { return m_Home.IsDialogOpen(dialogId); }

bool ShellPhoneMenuHome::OpenRGBCameraErrorDialog(const std::string& messageKey, const std::string& confirmKey,
                                                  const std::string& titleKey, const std::string& iconPath,
                                                  std::function<void()> onClosed) {
    return m_Home.OpenRGBCameraErrorDialog(messageKey, confirmKey, titleKey, iconPath, std::move(onClosed));
}

// The result of Instantiate is dropped, so this class keeps no hold on the page and cannot close
// or reuse it later.
void ShellPhoneMenuHome::OpenDebugSettingPage() {
    // The logo's page stands at the scene root, a new one each click; the battery icon's goes
    // under the icon page view.
    engine::Templates::Instantiate(HomeStatusBarV2::DEBUG_SETTING_PAGE);
}

void ShellPhoneMenuHome::ShowToast(const std::string& message) { AndroidNativeInterface::ShowToast(message); }

}  // namespace dirudu
