/*
 * Forwards the phone menu's requests to one registered home. Each forwarded call first goes
 * through a common lookup, which returns the home or logs the call's name, and then either passes
 * its arguments on or answers false, -1 or nothing.
 */
#include "sdk/input/interaction/PhoneMenuHome.h"

#include "foundation/logging/ZVLogger.h"

namespace dirudu {

namespace {

// Owns the home through a plain shared pointer without locking, so registration and calls belong
// on the same thread.
std::shared_ptr<IPhoneMenuHome>& Home() {
    static std::shared_ptr<IPhoneMenuHome> home;
    return home;
}

// The registered home, or nullptr with the call logged.
IPhoneMenuHome* Reach(const char* call) {
    // The raw pointer does not keep the home alive; Register must not replace the home while a
    // call through it is still running.
    if (IPhoneMenuHome* home = Home().get()) return home;
    ZVLogger::Warning(std::string("[PhoneMenuHome] No home space registered: ") + call + " is ignored.");
    return nullptr;
}

}  // namespace

void PhoneMenuHome::Register(std::shared_ptr<IPhoneMenuHome> home) { Home() = std::move(home); }

// Tests the holder directly, so asking does not log a warning as the forwarded calls do.
bool PhoneMenuHome::IsRegistered() { return Home() != nullptr; }

bool PhoneMenuHome::MainMenuInitialized() {
    IPhoneMenuHome* home = Reach("MainMenuInitialized");
    // False means either that the home says so or that there is none; IsRegistered tells the two
    // apart.
    return home && home->MainMenuInitialized();
}

bool PhoneMenuHome::ChangeSlamMode(int mode, bool showTip) {
    IPhoneMenuHome* home = Reach("ChangeSlamMode");
    return home && home->ChangeSlamMode(mode, showTip);
}

void PhoneMenuHome::CollectAllWidgets(bool immediate) {
    if (IPhoneMenuHome* home = Reach("CollectAllWidgets")) home->CollectAllWidgets(immediate);
}

int PhoneMenuHome::OpenQuestionDialog(const std::string& messageKey, const std::string& confirmKey,
                                      const std::string& cancelKey, std::function<void()> onConfirm) {
    IPhoneMenuHome* home = Reach("OpenQuestionDialog");
    // Without a home the callback is dropped and never runs, so -1 is the caller's only sign that
    // no question was asked.
    return home ? home->OpenQuestionDialog(messageKey, confirmKey, cancelKey, std::move(onConfirm)) : -1;
}

bool PhoneMenuHome::IsDialogOpen(int dialogId) {
    IPhoneMenuHome* home = Reach("IsDialogOpen");
    return home && home->IsDialogOpen(dialogId);
}

bool PhoneMenuHome::OpenRGBCameraErrorDialog(const std::string& messageKey, const std::string& confirmKey,
                                             const std::string& titleKey, const std::string& iconPath,
                                             std::function<void()> onClosed) {
    IPhoneMenuHome* home = Reach("OpenRGBCameraErrorDialog");
    // The && stops before the move when there is no home; onClosed then never runs, and a caller
    // waiting for it must check for false.
    return home && home->OpenRGBCameraErrorDialog(messageKey, confirmKey, titleKey, iconPath, std::move(onClosed));
}

void PhoneMenuHome::OpenDebugSettingPage() {
    if (IPhoneMenuHome* home = Reach("OpenDebugSettingPage")) home->OpenDebugSettingPage();
}

void PhoneMenuHome::ShowToast(const std::string& message) {
    if (IPhoneMenuHome* home = Reach("ShowToast")) home->ShowToast(message);
}

}  // namespace dirudu
