#include "home/dialogs/ContainerMessageDialogs.h"

#include "framework/settings/AppSettings.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/DialogTexts.h"
#include "home/dialogs/MessageDialog.h"
#include "home/dialogs/MessageDialog_Common.h"

namespace dirudu {

int ContainerMessageDialogs::ShowMessage(const std::string& message, float aliveTimeout) {
    engine::Ref<DialogContainer> container = DialogContainer::Instance();
    if (!container) return -1;
    const std::string text = DialogTexts::Resolve(message, true);
    engine::Ref<BaseDialog> dialog;
    if (AppSettings::UseCommonDesign())
        dialog = MessageDialog_Common::Builder().SetMessage(text).SetAliveTimeout(aliveTimeout).Create(container);
    else
        dialog = MessageDialog::Builder().SetMessage(text).SetAliveTimeout(aliveTimeout).Create(container);
    return dialog ? dialog->id : -1;
}

bool ContainerMessageDialogs::HasDialog(int id) const {
    engine::Ref<DialogContainer> container = DialogContainer::Instance();
    return container && container->GetDialog<BaseDialog>(id) != nullptr;
}

}  // namespace dirudu
