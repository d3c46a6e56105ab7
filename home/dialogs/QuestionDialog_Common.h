#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "home/dialogs/BaseDialog.h"

namespace dirudu {

// The common design's confirm question; it stays until it is answered.
class QuestionDialog_Common : public BaseDialog {
public:
    int Priority() const override { return PRIORITY_7; }

    std::string confirmText;
    // Empty: no cancel button.
    std::string cancelText;
    std::function<void()> onConfirm;

    static constexpr const char* CONFIRM_BUTTON = "ConfirmButton";
    static constexpr const char* CANCEL_BUTTON = "CancelButton";

    // The user's answers, as buttons on the panel: each closes the dialog, confirming after its
    // callback, and plays its sound; later answers do nothing.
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

protected:
    std::vector<Answer> Answers() override;

private:
    bool m_Answered = false;
};

}  // namespace dirudu
