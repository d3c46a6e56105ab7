#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "home/dialogs/BaseDialog.h"
#include "home/dialogs/BaseDialogBuilder.h"

namespace dirudu {

// What the questions and the pushed message share: a message with a confirm and an optional
// cancel button on a normal or a media background; they never close themselves.
class AnswerDialog : public FadingDialog {
public:
    engine::Ref<engine::Text> m_Message;
    engine::Ref<engine::Text> m_ConfirmBtnTxt;
    engine::Ref<engine::Text> m_CancelBtnTxt;
    engine::Ref<engine::SceneObject> m_BgOutLineObj;
    engine::Ref<engine::SceneObject> m_BgOutLineMediaObj;
    std::function<void()> onConfirmAction;
    std::function<void()> onCancelAction;

    // The buttons: the action, the close, then the confirm or cancel sound; nothing once the
    // dialog is no longer on show.
    virtual void OnClickConfirmButton();
    virtual void OnClickCancelButton();
    // The cancel button (the object holding the cancel text) is there exactly when enabled.
    void SetCancelButtonEnabled(bool enabled);
    // The media outline exactly when isMedia, the normal one otherwise.
    virtual void SetBgState(bool isMedia);

    std::string MessageText() const override;

    // What the builders fill in once the dialog is added: the texts (keys when isKey), the actions
    // (no cancel button and no cancel action for an empty cancel text), the label and the background.
    struct Content {
        std::string message, confirm, cancel;
        bool isKey = false;
        bool isMedia = false;
        std::function<void()> onConfirm, onCancel;
        std::string label;
    };
    void Fill(const Content& content);

protected:
    // Every listener of the two buttons goes; then confirm on the exit button, cancel on the other.
    void WireButtons(const engine::Ref<engine::Button>& exitButton, const engine::Ref<engine::Button>& cancelButton);
};

// The builder of the answer dialogs: adds the dialog, then fills it. TDialog is the dialog's class,
// TBuilder the builder's own, so that its setters chain with these.
template <class TDialog, class TBuilder>
class AnswerDialogBuilder : public BaseDialogBuilder<TDialog> {
public:
    // Also back to the normal background: a media background is asked for after the texts.
    TBuilder& SetTextContent(std::string message, std::string confirm, std::string cancel, bool isKey) {
        m_Content.message = std::move(message);
        m_Content.confirm = std::move(confirm);
        m_Content.cancel = std::move(cancel);
        m_Content.isKey = isKey;
        m_Content.isMedia = false;
        return Self();
    }
    TBuilder& SetMediaPlayerState(bool isMedia) {
        m_Content.isMedia = isMedia;
        return Self();
    }
    TBuilder& SetOnConfirm(std::function<void()> action) {
        m_Content.onConfirm = std::move(action);
        return Self();
    }
    TBuilder& SetOnCancel(std::function<void()> action) {
        m_Content.onCancel = std::move(action);
        return Self();
    }
    TBuilder& SetLabel(std::string label) {
        m_Content.label = std::move(label);
        return Self();
    }

    engine::Ref<TDialog> Create(engine::Ref<DialogContainer> container = nullptr) override {
        engine::Ref<TDialog> dialog = BaseDialogBuilder<TDialog>::Create(container, true);
        if (!dialog) return nullptr;
        FillDialog(*dialog);
        return dialog;
    }
    using BaseDialogBuilder<TDialog>::Create;

protected:
    virtual void FillDialog(TDialog& dialog) { dialog.Fill(m_Content); }
    TBuilder& Self() { return static_cast<TBuilder&>(*this); }

    AnswerDialog::Content m_Content;
};

}  // namespace dirudu
