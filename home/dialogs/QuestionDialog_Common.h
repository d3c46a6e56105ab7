#pragma once
#include <functional>
#include <memory>
#include <string>

#include "home/dialogs/BaseDialog.h"

namespace dirudu {

// The common design's confirm question; it stays until it is answered.
class QuestionDialog_Common : public BaseDialog {
public:
    std::string confirmText;
    // Empty: no cancel button.
    std::string cancelText;
    std::function<void()> onConfirm;

    // The user's answers: each closes the dialog, confirming after its callback; later answers
    // do nothing.
    void Confirm();
    void Cancel();

    class Builder {
    public:
        Builder();
        // Texts, or localisation keys when isKey.
        Builder& SetTextContent(const std::string& content, const std::string& confirm, const std::string& cancel, bool isKey);
        Builder& SetOnConfirm(std::function<void()> onConfirm);
        Builder& SetLabel(const std::string& label);
        // Adds the question to the default container, which shows it when it may; null without one.
        std::shared_ptr<QuestionDialog_Common> Create();

    private:
        std::shared_ptr<QuestionDialog_Common> m_Dialog;
    };

private:
    bool m_Answered = false;
};

}  // namespace dirudu
