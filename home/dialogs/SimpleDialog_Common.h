#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "home/dialogs/BaseDialog.h"

namespace dirudu {

class DialogContainer;

// The common design's timed dialog with an icon over its message.
class SimpleDialog_Common : public BaseDialog {
public:
    class Builder {
    public:
        Builder() : m_Dialog(std::make_shared<SimpleDialog_Common>()) {}
        Builder& SetIcon(std::string resourcePath) {
            m_Dialog->iconPath = std::move(resourcePath);
            return *this;
        }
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
        std::shared_ptr<SimpleDialog_Common> Create(engine::Ref<DialogContainer> container = nullptr);

    private:
        std::shared_ptr<SimpleDialog_Common> m_Dialog;
    };
};

}  // namespace dirudu
