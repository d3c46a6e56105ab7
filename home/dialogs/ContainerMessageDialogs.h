#pragma once
#include "framework/dialogs/MessageDialogService.h"

namespace dirudu {

// The framework's message dialogs as the design's timed message dialogs of the default container;
// messages are localisation keys.
class ContainerMessageDialogs : public MessageDialogService {
public:
    int ShowMessage(const std::string& message, float aliveTimeout) override;
    bool HasDialog(int id) const override;
};

}  // namespace dirudu
