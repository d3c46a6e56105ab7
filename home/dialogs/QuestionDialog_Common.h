#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "home/dialogs/BaseDialog.h"
#include "home/dialogs/BaseDialogBuilder.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace dirudu {

// The common design's question: a message with a confirm and an optional cancel button; it stays
// until it is answered or closed.
class QuestionDialog_Common : public BaseDialog {
public:
    static constexpr const char* ClassName = "QuestionDialog_Common";
    static constexpr const char* CONFIRM_BUTTON = "ConfirmButton";
    static constexpr const char* CANCEL_BUTTON = "CancelButton";

    engine::Ref<engine::Text> m_Message;
    engine::Ref<engine::Text> m_ConfirmBtnTxt;
    engine::Ref<engine::Text> m_CancelBtnTxt;
    engine::Ref<engine::SceneObject> m_BgOutLineObj;
    engine::Ref<engine::SceneObject> m_BgOutLineMediaObj;
    std::function<void()> onConfirmAction;
    std::function<void()> onCancelAction;

    DialogPriority Priority() const override { return m_OwnPriority; }
    void SetPriority(DialogPriority value) override { m_OwnPriority = value; }

    // The buttons: the action, the close, then the confirm or cancel sound; nothing once the
    // dialog is no longer on show.
    void OnClickConfirmButton();
    void OnClickCancelButton();
    // The cancel button is there exactly when enabled.
    void SetCancelButtonEnabled(bool enabled);
    // The media outline exactly when isMedia, the normal one otherwise.
    void SetBgState(bool isMedia);

    void OnEnter() override { FadeInThenEnter(); }
    void OnExit() override { FadeOutThenExit(); }
    std::string MessageText() const override;

    class Builder;

private:
    DialogPriority m_OwnPriority = DialogPriority::PRIORITY_7;
};

// Adds the question, then fills it.
class QuestionDialog_Common::Builder : public BaseDialogBuilder<QuestionDialog_Common> {
public:
    // Texts, or localisation keys when isKey; an empty cancel text leaves out the cancel button.
    // Resets the media background.
    Builder& SetTextContent(std::string message, std::string confirm, std::string cancel, bool isKey);
    Builder& SetMediaPlayerState(bool isMedia);
    Builder& SetOnConfirm(std::function<void()> action);
    Builder& SetOnCancel(std::function<void()> action);
    Builder& SetLabel(std::string label);

    engine::Ref<QuestionDialog_Common> Create(engine::Ref<DialogContainer> container = nullptr) override;
    using BaseDialogBuilder<QuestionDialog_Common>::Create;

private:
    std::string m_Message, m_Confirm, m_Cancel;
    bool m_IsKey = false;
    bool m_IsMedia = false;
    std::function<void()> m_OnConfirm, m_OnCancel;
    std::string m_Label;
};

}  // namespace dirudu
