#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "home/dialogs/BaseDialog.h"

namespace dirudu {

// The question whether to shut the home down; it stays until it is answered.
class ShutdownDialog : public BaseDialog {
public:
    static constexpr const char* MESSAGE_KEY = "dialog_shutdown_message";
    static constexpr const char* EXIT_BUTTON = "ExitButton";
    static constexpr const char* CANCEL_BUTTON = "CancelButton";

    int Priority() const override { return PRIORITY_7; }

    std::function<void()> onExit;
    std::function<void()> onCancel;

    // The exit button: the exit action and the confirm sound; the dialog stays, since the action
    // shuts the application down.
    void Exit();
    // The cancel button: the cancel action, the dialog closes and the cancel sound plays; once.
    void Cancel();

    class Builder {
    public:
        Builder();
        Builder& SetOnExit(std::function<void()> onExit);
        Builder& SetOnCancel(std::function<void()> onCancel);
        // Adds the dialog to the default container, which shows it when it may; null without one.
        std::shared_ptr<ShutdownDialog> Create();

    private:
        std::shared_ptr<ShutdownDialog> m_Dialog;
    };

protected:
    std::vector<Answer> Answers() override;

private:
    bool m_Cancelled = false;
};

}  // namespace dirudu
