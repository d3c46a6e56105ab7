#pragma once
#include "framework/dialogs/MessageDialogService.h"

namespace dirudu {

// The framework's message dialogs as the design's timed message dialogs of the default container;
// messages are localisation keys.
class ContainerMessageDialogs : public MessageDialogService {
public:
    int ShowMessage(const std::string& message, float aliveTimeout) override;
    bool HasDialog(int id) const override;
    int ShowLabelledMessage(const std::string& text, float aliveTimeout, const std::string& label,
                            std::function<void()> onShow, std::function<void()> onClose) override;
    bool HasLabelledDialog(const std::string& label) const override;
};

}  // namespace dirudu
