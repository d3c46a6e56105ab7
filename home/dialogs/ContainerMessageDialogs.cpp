/*
 * Shows messages through the default container and answers whether a dialog is still there, by id
 * or by label. Both show methods choose the dialog class by the design setting and return the id
 * the container gave, which the caller can later pass to HasDialog. Since ids count from 1, -1 is
 * free to mean that no dialog was made.
 */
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
    // The key is resolved here, before the builder sees it; ShowLabelledMessage passes its text on
    // as it is.
    const std::string text = DialogTexts::Resolve(message, true);
    engine::Ref<BaseDialog> dialog;
    if (AppSettings::UseCommonDesign())
        dialog = MessageDialog_Common::Builder().SetMessage(text).SetAliveTimeout(aliveTimeout).Create(container);
    else
        dialog = MessageDialog::Builder().SetMessage(text).SetAliveTimeout(aliveTimeout).Create(container);
    return dialog ? dialog->id : -1;
}

// True for a waiting dialog as well as the one on show. It turns false as soon as closing starts,
// because the container lets go of its current dialog before running the exit step.
bool ContainerMessageDialogs::HasDialog(int id) const {
    engine::Ref<DialogContainer> container = DialogContainer::Instance();
    return container && container->GetDialog<BaseDialog>(id) != nullptr;
}

}  // namespace dirudu

namespace dirudu {

int ContainerMessageDialogs::ShowLabelledMessage(const std::string& text, float aliveTimeout, const std::string& label,
                                                 std::function<void()> onShow, std::function<void()> onClose) {
    engine::Ref<DialogContainer> container = DialogContainer::Instance();
    if (!container) return -1;
    engine::Ref<BaseDialog> dialog;
    if (AppSettings::UseCommonDesign()) {
        MessageDialog_Common::Builder builder;
        builder.SetMessage(text).SetAliveTimeout(aliveTimeout);
        if (!label.empty()) builder.SetLabel(label);
        dialog = builder.Create(container);
    } else {
        MessageDialog::Builder builder;
        builder.SetMessage(text).SetAliveTimeout(aliveTimeout);
        if (!label.empty()) builder.SetLabel(label);
        dialog = builder.Create(container);
    }
    if (!dialog) return -1;
    // Both actions are set once the dialog exists, and an empty one replaces whatever the dialog
    // held.
    dialog->OnShow = std::move(onShow);
    dialog->OnClose = std::move(onClose);
    return dialog->id;
}

bool ContainerMessageDialogs::HasLabelledDialog(const std::string& label) const {
    engine::Ref<DialogContainer> container = DialogContainer::Instance();
    // An empty label gives false, as the container never matches a dialog without one.
    return container && container->GetDialogByLabel<BaseDialog>(label) != nullptr;
}

}  // namespace dirudu
