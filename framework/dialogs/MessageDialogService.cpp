/*
 * Forwards static dialog calls to one shared service instance kept behind Registered(). Show and
 * ShowLabelled hand over to its virtual methods, and Has and HasLabel ask it about dialogs. Until
 * Register has supplied an instance, showing logs a warning and returns -1, and the queries answer
 * false.
 */
#include "framework/dialogs/MessageDialogService.h"

#include "engine/app/Debug.h"

namespace dirudu {
namespace {

// The slot is a function-local static, so it is built, empty, on first use and does not depend on
// the initialisation order of other files.
std::shared_ptr<MessageDialogService>& Registered() {
    static std::shared_ptr<MessageDialogService> service;
    return service;
}

}  // namespace

// A second call replaces the earlier service, and a null pointer brings back the unregistered
// behaviour.
void MessageDialogService::Register(std::shared_ptr<MessageDialogService> service) { Registered() = std::move(service); }

int MessageDialogService::Show(const std::string& message, float aliveTimeout) {
    if (!Registered()) {
        engine::Debug::LogWarning("[MessageDialogService] no dialog container: " + message);
        return -1;
    }
    return Registered()->ShowMessage(message, aliveTimeout);
}

bool MessageDialogService::Has(int id) { return Registered() && Registered()->HasDialog(id); }

// Neither callback is called here, so a caller that gets -1 must not wait for onClose.
int MessageDialogService::ShowLabelledMessage(const std::string& text, float, const std::string& label,
                                              std::function<void()>, std::function<void()>) {
    engine::Debug::LogWarning("[MessageDialogService] no labelled dialogs: " + label + " " + text);
    return -1;
}

bool MessageDialogService::HasLabelledDialog(const std::string&) const { return false; }

int MessageDialogService::ShowLabelled(const std::string& text, float aliveTimeout, const std::string& label,
                                       std::function<void()> onShow, std::function<void()> onClose) {
    if (!Registered()) {
        engine::Debug::LogWarning("[MessageDialogService] no dialog container: " + text);
        return -1;
    }
    return Registered()->ShowLabelledMessage(text, aliveTimeout, label, std::move(onShow), std::move(onClose));
}

bool MessageDialogService::HasLabel(const std::string& label) { return Registered() && Registered()->HasLabelledDialog(label); }

}  // namespace dirudu
