#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "home/dialogs/BaseDialog.h"
#include "home/dialogs/BaseDialogBuilder.h"

namespace dirudu {

class InputTextFilter;

// What the rename prompts share: one input with a length limit and a confirm button that hands
// the shown name to the caller once the prompt was told to close.
class RenameDialog : public FadingDialog {
public:
    static constexpr const char* CONFIRM_BUTTON = "ConfirmButton";
    static constexpr const char* INPUT = "Input";

    std::function<void(const std::string&)> onConfirm;
    engine::Ref<InputTextFilter> m_InputField;
    engine::Ref<engine::Button> m_ConfirmButton;

    // The confirm sound, the close, then the name; nothing once no longer on show.
    void OnClickConfirmButton();
    // Confirm is there exactly for a name that is not empty.
    void OnInputChanged(const std::string& text);
    // A phone toast of the limit's two lines.
    void OnInputExceedLimit();
    // What the input shows.
    void SetInputText(const std::string& text);

    std::string MessageText() const override;

protected:
    void Awake() override;
    // The keys of the limit's two lines.
    virtual const char* LimitTipKey() const { return "dialog_rename_group_tip_2"; }
    virtual const char* LimitTipDetailKey() const { return "dialog_rename_group_tip_3"; }
};

// The builder of the rename prompts: adds the prompt, then fills it. TDialog is the prompt's class,
// TBuilder the builder's own, so that its setters chain with these.
template <class TDialog, class TBuilder>
class RenameDialogBuilder : public BaseDialogBuilder<TDialog> {
public:
    // Replaces the prompt's confirm action.
    TBuilder& SetOnConfirm(std::function<void(const std::string&)> action) {
        m_OnConfirm = std::move(action);
        return Self();
    }
    // The input's first text; it leaves the confirm button as the template has it.
    TBuilder& SetText(std::string text) {
        m_Text = std::move(text);
        return Self();
    }

    engine::Ref<TDialog> Create(engine::Ref<DialogContainer> container = nullptr) override {
        engine::Ref<TDialog> dialog = BaseDialogBuilder<TDialog>::Create(container, true);
        if (!dialog) return nullptr;
        dialog->SetInputText(m_Text);
        FillDialog(*dialog);
        if (m_OnConfirm) dialog->onConfirm = m_OnConfirm;
        AfterFill(*dialog);
        return dialog;
    }
    using BaseDialogBuilder<TDialog>::Create;

protected:
    virtual void FillDialog(TDialog& /*dialog*/) {}
    virtual void AfterFill(TDialog& /*dialog*/) {}
    TBuilder& Self() { return static_cast<TBuilder&>(*this); }

private:
    std::function<void(const std::string&)> m_OnConfirm;
    std::string m_Text;
};

// The classic design's group rename.
class RenameGroupDialog : public RenameDialog {
public:
    static constexpr const char* ClassName = "RenameGroupDialog";

    class Builder;
};

class RenameGroupDialog::Builder : public RenameDialogBuilder<RenameGroupDialog, RenameGroupDialog::Builder> {};

// The common design's group rename, with a line above the input.
class RenameGroupDialog_Common : public RenameDialog {
public:
    static constexpr const char* ClassName = "RenameGroupDialog_Common";

    engine::Ref<engine::Text> m_Message;

    class Builder;
};

class RenameGroupDialog_Common::Builder
    : public RenameDialogBuilder<RenameGroupDialog_Common, RenameGroupDialog_Common::Builder> {
public:
    Builder& SetMessage(std::string message) {
        m_Message = std::move(message);
        return *this;
    }

protected:
    void FillDialog(RenameGroupDialog_Common& dialog) override;

private:
    std::string m_Message;
};

// The bundle rename, with the bundle's icon over the input; the icon goes 0.15 s into the close,
// as the colour fade does not reach it.
class BundleRenameDialog : public RenameDialog {
public:
    static constexpr const char* ClassName = "BundleRenameDialog";
    static constexpr float ICON_SCALE = 1.7f;
    static constexpr float ICON_HIDE_DELAY = 0.15f;

    engine::Ref<engine::Transform> m_IconAnchor;

    // The object under the icon anchor at its middle, 1.7 times its own scale; none does nothing.
    void AddIcon(const engine::Ref<engine::SceneObject>& icon);

    void OnExit() override;

    class Builder;

protected:
    const char* LimitTipKey() const override { return "dialog_rename_bundle_tip_2"; }
    const char* LimitTipDetailKey() const override { return "dialog_rename_bundle_tip_3"; }
};

class BundleRenameDialog::Builder : public RenameDialogBuilder<BundleRenameDialog, BundleRenameDialog::Builder> {
public:
    // Handed over to the dialog.
    Builder& AddIcon(engine::Ref<engine::SceneObject> icon) {
        m_Icon = std::move(icon);
        return *this;
    }

protected:
    void AfterFill(BundleRenameDialog& dialog) override { dialog.AddIcon(m_Icon); }

private:
    engine::Ref<engine::SceneObject> m_Icon;
};

}  // namespace dirudu
