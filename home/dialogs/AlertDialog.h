#pragma once

#include <functional>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "home/dialogs/BaseDialog.h"
#include "home/dialogs/BaseDialogBuilder.h"

namespace dirudu {

// The classic design's alert: a title, a check box and one confirm button; it stays until it is
// confirmed or closed.
class AlertDialog : public FadingDialog {
public:
    static constexpr const char* ClassName = "AlertDialog";
    static constexpr const char* CONFIRM_BUTTON = "ConfirmButton";

    engine::Ref<engine::Text> m_Title;
    engine::Ref<engine::Text> m_ConfirmBtnTxt;
    engine::Ref<engine::Text> m_ToggleTxt;
    engine::Ref<engine::Toggle> m_Toggle;
    // Told the check box's state at the click.
    std::function<void(bool)> onConfirmAction;

    // The action, the close, then the confirm sound; nothing once no longer on show.
    void OnClickConfirmButton();

    std::string MessageText() const override;

    class Builder;
};

// Adds the alert, then fills it.
class AlertDialog::Builder : public BaseDialogBuilder<AlertDialog> {
public:
    // Texts, or localisation keys when isKey.
    Builder& SetTextContent(std::string toggleText, std::string confirmText, bool isKey);
    Builder& SetTitle(std::string title, bool isKey);
    Builder& SetToggleDefaultState(bool isOn);
    Builder& SetOnConfirm(std::function<void(bool)> action);

    engine::Ref<AlertDialog> Create(engine::Ref<DialogContainer> container = nullptr) override;
    using BaseDialogBuilder<AlertDialog>::Create;

private:
    std::string m_ToggleText, m_ConfirmText, m_Title;
    bool m_TextIsKey = false, m_TitleIsKey = false, m_ToggleOn = false;
    std::function<void(bool)> m_OnConfirm;
};

// The classic design's countdown before a forced action on critically low battery: the numbers 5
// to 1 one a second, then the action once; it stays until it is closed.
class LowBatteryDialog : public FadingDialog {
public:
    static constexpr const char* ClassName = "LowBatteryDialog";
    static constexpr int COUNT_FROM = 5;

    engine::Ref<engine::Text> m_MessageText;
    // A text with one placeholder {0} for the seconds left.
    std::string m_Message;
    std::function<void()> m_OnConfirm;

    // Runs while the view lives, on scaled time.
    engine::Routine CountDown();

    std::string MessageText() const override;

    class Builder;

protected:
    void AfterEnter() override;
};

// Adds the alert, then fills it.
class LowBatteryDialog::Builder : public BaseDialogBuilder<LowBatteryDialog> {
public:
    Builder& SetMessage(std::string format);
    Builder& SetConfirm(std::function<void()> action);

    engine::Ref<LowBatteryDialog> Create(engine::Ref<DialogContainer> container = nullptr) override;
    using BaseDialogBuilder<LowBatteryDialog>::Create;

private:
    std::string m_Message;
    std::function<void()> m_OnConfirm;
};

}  // namespace dirudu
