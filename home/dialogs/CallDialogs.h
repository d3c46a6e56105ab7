#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "home/dialogs/BaseDialog.h"
#include "home/dialogs/BaseDialogBuilder.h"

namespace dirudu {

// The call panel: the caller's number with accept and decline; the builder's caller closes it.
class PhoneCallDialog : public FadingDialog {
public:
    static constexpr const char* ClassName = "PhoneCallDialog";
    static constexpr const char* UNKNOWN_NUMBER = "Incoming Call";
    static constexpr const char* ACCEPT_BUTTON = "AcceptButton";
    static constexpr const char* DECLINE_BUTTON = "DeclineButton";

    std::function<void()> OnAccept;
    std::function<void()> OnDecline;
    engine::Ref<engine::Text> m_NumberText;

    // "Incoming Call" for an empty number.
    void SetNumber(const std::string& number);
    // Neither closes the panel.
    void Accept();
    void Decline();

    std::string MessageText() const override;

    class Builder;
};

// Adds the panel, then fills it.
class PhoneCallDialog::Builder : public BaseDialogBuilder<PhoneCallDialog> {
public:
    Builder& SetNumber(std::string number) {
        m_Number = std::move(number);
        return *this;
    }
    Builder& SetOnAccept(std::function<void()> action) {
        m_OnAccept = std::move(action);
        return *this;
    }
    Builder& SetOnDecline(std::function<void()> action) {
        m_OnDecline = std::move(action);
        return *this;
    }

    engine::Ref<PhoneCallDialog> Create(engine::Ref<DialogContainer> container = nullptr) override;
    using BaseDialogBuilder<PhoneCallDialog>::Create;

private:
    std::string m_Number;
    std::function<void()> m_OnAccept, m_OnDecline;
};

// What the call tip and the message notice share: who it is from, for five seconds once visible.
// The message line keeps its template's text.
class NumberNoticeDialog : public FadingDialog {
public:
    static constexpr float ALIVE_SECONDS = 5.0f;

    engine::Ref<engine::Text> m_PhoneNumber;
    engine::Ref<engine::Text> m_Message;

    DialogPriority Priority() const override { return m_OwnPriority; }
    void SetPriority(DialogPriority value) override { m_OwnPriority = value; }
    void SetNumberText(const std::string& number);

    std::string MessageText() const override;

protected:
    explicit NumberNoticeDialog(DialogPriority priority) : m_OwnPriority(priority) {}
    void AfterEnter() override { CloseAfter(ALIVE_SECONDS); }

private:
    DialogPriority m_OwnPriority;
};

// Adds the notice, then shows the number; the message is taken and not shown.
template <class TNotice>
class NumberNoticeDialogBuilder : public BaseDialogBuilder<TNotice> {
public:
    // The number or the contact's name.
    NumberNoticeDialogBuilder& SetPhoneNumber(std::string number) {
        m_PhoneNumber = std::move(number);
        return *this;
    }
    NumberNoticeDialogBuilder& SetMessage(std::string message) {
        m_Message = std::move(message);
        return *this;
    }

    engine::Ref<TNotice> Create(engine::Ref<DialogContainer> container = nullptr) override {
        engine::Ref<TNotice> dialog = BaseDialogBuilder<TNotice>::Create(container, true);
        if (dialog) dialog->SetNumberText(m_PhoneNumber);
        return dialog;
    }
    using BaseDialogBuilder<TNotice>::Create;

private:
    std::string m_PhoneNumber, m_Message;
};

// The tip of an incoming call, logged to analytics when it shows.
class PhoneCallTipDialog : public NumberNoticeDialog {
public:
    static constexpr const char* ClassName = "PhoneCallTipDialog";
    static constexpr const char* POP_EVENT = "vezaruvuzer_phone_call_pop";

    PhoneCallTipDialog() : NumberNoticeDialog(DialogPriority::PRIORITY_6) {}

    using Builder = NumberNoticeDialogBuilder<PhoneCallTipDialog>;

protected:
    void AfterEnter() override;
};

// The notice of an incoming SMS or MMS.
class SmsMessageDialog : public NumberNoticeDialog {
public:
    static constexpr const char* ClassName = "SmsMessageDialog";

    SmsMessageDialog() : NumberNoticeDialog(DialogPriority::PRIORITY_3) {}

    using Builder = NumberNoticeDialogBuilder<SmsMessageDialog>;
};

}  // namespace dirudu
