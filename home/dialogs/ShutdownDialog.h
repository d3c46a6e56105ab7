#pragma once

#include <functional>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "home/dialogs/BaseDialog.h"
#include "home/dialogs/BaseDialogBuilder.h"

namespace dirudu {

// The question whether to shut the home down; it stays until it is cancelled or closed.
class ShutdownDialog : public FadingDialog {
public:
    static constexpr const char* ClassName = "ShutdownDialog";
    static constexpr const char* MESSAGE_KEY = "dialog_shutdown_message";
    static constexpr const char* EXIT_BUTTON = "ExitButton";
    static constexpr const char* CANCEL_BUTTON = "CancelButton";

    std::function<void()> onCancelAction;
    std::function<void()> onExitAction;
    // The template's message, for the log.
    engine::Ref<engine::Text> m_Message;

    DialogPriority Priority() const override { return m_OwnPriority; }
    void SetPriority(DialogPriority value) override { m_OwnPriority = value; }

    // The exit action and the confirm sound; the dialog stays, since the action shuts the
    // application down.
    void OnClickExitButton();
    // The cancel action, the close and the cancel sound; nothing once the dialog is no longer on show.
    void OnClickCancelButton();

    std::string MessageText() const override;

    class Builder;

private:
    DialogPriority m_OwnPriority = DialogPriority::PRIORITY_7;
};

// Adds the dialog, then fills it.
class ShutdownDialog::Builder : public BaseDialogBuilder<ShutdownDialog> {
public:
    Builder& SetOnExit(std::function<void()> action);
    Builder& SetOnCancel(std::function<void()> action);

    engine::Ref<ShutdownDialog> Create(engine::Ref<DialogContainer> container = nullptr) override;
    using BaseDialogBuilder<ShutdownDialog>::Create;

private:
    std::function<void()> m_OnExit, m_OnCancel;
};

}  // namespace dirudu
