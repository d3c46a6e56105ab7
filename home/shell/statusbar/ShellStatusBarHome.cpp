/*
 * Turns the status bar's requests into dialogs built on the spot and into a mode change at the
 * home centre. The shut-down and question calls return the new dialog's id, which can later be
 * passed to IsDialogOpen. Nothing is kept here between calls, so the caller has to hold the id.
 */
#include "home/shell/statusbar/ShellStatusBarHome.h"

#include "engine/core/Object.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/QuestionDialog_Common.h"
#include "home/dialogs/RGBCameraErrorAlertDialog.h"
#include "home/dialogs/ShutdownDialog.h"
#include "home/shell/HomeCentreLink.h"

namespace dirudu {

int ShellStatusBarHome::OpenShutdownDialog(std::function<void()> onExit) {
    const engine::Ref<ShutdownDialog> dialog = ShutdownDialog::Builder().SetOnExit(std::move(onExit)).Create();
    // -1 tells the caller that no dialog was created.
    return dialog ? dialog->id : -1;
}

int ShellStatusBarHome::OpenQuestionDialog(const std::string& messageKey, const std::string& confirmKey,
                                           const std::string& cancelKey, std::function<void()> onConfirm) {
    const engine::Ref<QuestionDialog_Common> dialog = QuestionDialog_Common::Builder()
                                                              .SetTextContent(messageKey, confirmKey, cancelKey, true)
                                                              .SetOnConfirm(std::move(onConfirm))
                                                              .Create();
    return dialog ? dialog->id : -1;
}

bool ShellStatusBarHome::IsDialogOpen(int dialogId) {
    const engine::Ref<DialogContainer> container = DialogContainer::Instance();
    // A missing container counts as no open dialog.
    return container && container->GetDialog<BaseDialog>(dialogId) != nullptr;
}

// True means that the alert was created, not that the user has answered it; that comes later
// through onClosed.
bool ShellStatusBarHome::OpenRGBCameraErrorDialog(const std::string& messageKey, const std::string& confirmKey,
                                                  const std::string& titleKey, const std::string& iconPath,
                                                  std::function<void()> onClosed) {
    // Confirming closes the alert, so the close alone reaches the bar, once.
    return static_cast<bool>(RGBCameraErrorAlertDialog::Builder()
                                 .SetTextContent(messageKey, confirmKey, true)
                                 .SetTitle(titleKey, true)
                                 .SetIcon(iconPath)
                                 .SetOnClose(std::move(onClosed))
                                 .Create());
}

bool ShellStatusBarHome::ChangeSlamMode(int mode, bool showTip) {
    // Rejects numbers outside the range before the cast. The test counts on TRACKING_6DOF being
    // the lowest mode and TRACKING_0DOF the highest, so a mode added outside that span would be
    // refused.
    if (mode < static_cast<int>(HomeSlamMode::TRACKING_6DOF) || mode > static_cast<int>(HomeSlamMode::TRACKING_0DOF))
        return false;
    return HomeCentreLink::Get().ChangeSlamMode(static_cast<HomeSlamMode>(mode), showTip);
}

}  // namespace dirudu
