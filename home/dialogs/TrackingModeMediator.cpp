#include "home/dialogs/TrackingModeMediator.h"

#include "engine/app/Debug.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/DialogTexts.h"

namespace dirudu {

void TrackingModeMediator::ShowSwitchSlamDialog(int mode, const std::string& textKey) {
    engine::Ref<BaseDialog> dialog = DialogContainer::Instance().Add(Kind);
    if (!dialog) return;
    // One note at a time: a new switch replaces the one still shown.
    for (const engine::Ref<BaseDialog>& shown : DialogContainer::Instance().Dialogs(Kind))
        if (shown != dialog) shown->Close();
    dialog->label = std::to_string(mode);
    dialog->message = DialogTexts::Resolve(textKey, true);
    dialog->aliveTimeout = SwitchDialogAliveTimeout;
}

}  // namespace dirudu
