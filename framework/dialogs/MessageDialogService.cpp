#include "framework/dialogs/MessageDialogService.h"

#include "engine/app/Debug.h"

namespace dirudu {
namespace {

std::shared_ptr<MessageDialogService>& Registered() {
    static std::shared_ptr<MessageDialogService> service;
    return service;
}

}  // namespace

void MessageDialogService::Register(std::shared_ptr<MessageDialogService> service) { Registered() = std::move(service); }

int MessageDialogService::Show(const std::string& message, float aliveTimeout) {
    if (!Registered()) {
        engine::Debug::LogWarning("[MessageDialogService] no dialog container: " + message);
        return -1;
    }
    return Registered()->ShowMessage(message, aliveTimeout);
}

bool MessageDialogService::Has(int id) { return Registered() && Registered()->HasDialog(id); }

}  // namespace dirudu
