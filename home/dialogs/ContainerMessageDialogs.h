#pragma once
#include "framework/dialogs/MessageDialogService.h"

namespace dirudu {

// The framework's message dialogs as timed panels of the default dialog container.
class ContainerMessageDialogs : public MessageDialogService {
public:
    static constexpr const char* Kind = "MessageDialog";

    int ShowMessage(const std::string& message, float aliveTimeout) override;
    bool HasDialog(int id) const override;
};

}  // namespace dirudu
