#include "home/dialogs/ContainerMessageDialogs.h"

#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/DialogTexts.h"

namespace dirudu {

int ContainerMessageDialogs::ShowMessage(const std::string& message, float aliveTimeout) {
    engine::Ref<BaseDialog> dialog = DialogContainer::Instance().Add(Kind);
    if (!dialog) return -1;
    // The application list hands localisation keys.
    dialog->message = DialogTexts::Resolve(message, true);
    dialog->aliveTimeout = aliveTimeout;
    return dialog->id;
}

bool ContainerMessageDialogs::HasDialog(int id) const { return static_cast<bool>(DialogContainer::Instance().GetDialog(id)); }

}  // namespace dirudu
