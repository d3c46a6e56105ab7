#pragma once

#include <functional>
#include <memory>

#include "home/dialogs/BaseDialog.h"

namespace dirudu {

// The question whether to shut the home down; it stays until it is answered.
class ShutdownDialog : public BaseDialog {
public:
    // Its rank among the dialogs; the container shows dialogs in the order they come.
    static constexpr int PRIORITY = 7;

    std::function<void()> onExit;

    // The exit button: the exit action, then the dialog closes. Cancel only closes it. Either
    // answers once; later answers do nothing.
    void Exit();
    void Cancel();

    class Builder {
    public:
        Builder();
        Builder& SetOnExit(std::function<void()> onExit);
        // Adds the dialog to the default container, which shows it when it may; null without one.
        std::shared_ptr<ShutdownDialog> Create();

    private:
        std::shared_ptr<ShutdownDialog> m_Dialog;
    };

private:
    bool m_Answered = false;
};

}  // namespace dirudu
