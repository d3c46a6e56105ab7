#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "home/dialogs/BaseDialog.h"

namespace dirudu {

class DialogContainer;

// The classic design's timed message dialog.
class MessageDialog : public BaseDialog {
public:
    class Builder {
    public:
        Builder() : m_Dialog(std::make_shared<MessageDialog>()) {}
        Builder& SetMessage(std::string text) {
            m_Dialog->message = std::move(text);
            return *this;
        }
        Builder& SetAliveTimeout(float seconds) {
            m_Dialog->aliveTimeout = seconds;
            return *this;
        }
        Builder& SetLabel(std::string label) {
            m_Dialog->label = std::move(label);
            return *this;
        }
        // Adds the dialog to the container (the default one when none is given), which shows it
        // when it may; nothing without a container.
        std::shared_ptr<MessageDialog> Create(engine::Ref<DialogContainer> container = nullptr);

    private:
        std::shared_ptr<MessageDialog> m_Dialog;
    };
};

}  // namespace dirudu
