/*
 * Shows a note about a switch of tracking mode in place of the previous one, which it finds by
 * their shared label; without a dialog container it does nothing.
 */
#include "home/dialogs/TrackingModeMediator.h"

#include "framework/settings/AppSettings.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/DialogTexts.h"
#include "home/dialogs/MessageDialog.h"
#include "home/dialogs/MessageDialog_Common.h"

namespace dirudu {

void TrackingModeMediator::ShowSwitchSlamDialog(int, const std::string& textKey) {
    engine::Ref<DialogContainer> container = DialogContainer::Instance();
    if (!container) return;
    if (auto shown = container->GetDialogByLabel<BaseDialog>(SwitchDialogLabel)) container->CloseDialog(shown->id);
    const std::string text = DialogTexts::Resolve(textKey, true);
    // Both designs get the same text, timeout and label; without the label the next call could not
    // find this note to close it.
    if (AppSettings::UseCommonDesign())
        MessageDialog_Common::Builder().SetMessage(text).SetAliveTimeout(SwitchDialogAliveTimeout).SetLabel(SwitchDialogLabel).Create(container);
    else
        MessageDialog::Builder().SetMessage(text).SetAliveTimeout(SwitchDialogAliveTimeout).SetLabel(SwitchDialogLabel).Create(container);
}

}  // namespace dirudu
