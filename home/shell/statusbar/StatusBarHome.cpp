/*
 * Forwards static calls to the one IStatusBarHome held in a shared slot. Each call fetches the
 * home through Get and turns a null result into its own failure value. A callback passed while the
 * slot is empty is dropped without running, so callers have to look at the returned value.
 */
#include "home/shell/statusbar/StatusBarHome.h"

#include "foundation/logging/ZVLogger.h"
#include "home/shell/RegisteredSlot.h"

namespace dirudu {

namespace {

// Returned by reference, so Register writes the very pointer that Get reads.
std::shared_ptr<IStatusBarHome>& Home() { return RegisteredSlot<IStatusBarHome>::Held(); }

// The registered home, or nothing after a warning naming the call.
IStatusBarHome* Get(const char* call) {
    if (!Home()) ZVLogger::Warning(std::string("[StatusBarHome] ") + call + ": no home is registered");
    return Home().get();
}

}  // namespace

// Assigning releases the slot's share of the previous home.
void StatusBarHome::Register(std::shared_ptr<IStatusBarHome> home) { Home() = std::move(home); }

int StatusBarHome::OpenShutdownDialog(std::function<void()> onExit) {
    IStatusBarHome* home = Get("OpenShutdownDialog");
    return home ? home->OpenShutdownDialog(std::move(onExit)) : -1;
}

int StatusBarHome::OpenQuestionDialog(const std::string& messageKey, const std::string& confirmKey,
                                      const std::string& cancelKey, std::function<void()> onConfirm) {
    IStatusBarHome* home = Get("OpenQuestionDialog");
    return home ? home->OpenQuestionDialog(messageKey, confirmKey, cancelKey, std::move(onConfirm)) : -1;
}

bool StatusBarHome::IsDialogOpen(int dialogId) {
    IStatusBarHome* home = Get("IsDialogOpen");
    // The test for null comes first, so false means either that the dialog is not open or that
    // there is no home to ask.
    return home && home->IsDialogOpen(dialogId);
}

bool StatusBarHome::OpenRGBCameraErrorDialog(const std::string& messageKey, const std::string& confirmKey,
                                             const std::string& titleKey, const std::string& iconPath,
                                             std::function<void()> onClosed) {
    IStatusBarHome* home = Get("OpenRGBCameraErrorDialog");
    return home && home->OpenRGBCameraErrorDialog(messageKey, confirmKey, titleKey, iconPath, std::move(onClosed));
}

bool StatusBarHome::ChangeSlamMode(int mode, bool showTip) {
    IStatusBarHome* home = Get("ChangeSlamMode");
    return home && home->ChangeSlamMode(mode, showTip);
}

}  // namespace dirudu
