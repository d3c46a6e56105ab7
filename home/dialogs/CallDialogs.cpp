/*
 * Fills the call panel and the number notices, and passes the panel's button actions on to its
 * callers. The panel's builder adds the dialog to its container first and sets number and actions
 * on it afterwards.
 */
#include "home/dialogs/CallDialogs.h"

#include "engine/ui/Text.h"
#include "framework/analytics/DataAnalysisManager.h"

namespace dirudu {

namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void PhoneCallDialog::SetNumber(const std::string& number) { SetText(m_NumberText, number.empty() ? UNKNOWN_NUMBER : number); }

void PhoneCallDialog::Accept() {
    if (OnAccept) OnAccept();
}

void PhoneCallDialog::Decline() {
    if (OnDecline) OnDecline();
}

std::string PhoneCallDialog::MessageText() const { return m_NumberText ? m_NumberText->text() : std::string(); }

engine::Ref<PhoneCallDialog> PhoneCallDialog::Builder::Create(engine::Ref<DialogContainer> container) {
    // Adding can show the panel at once, in which case the container's log line is written before
    // the number is set and holds the template's text.
    engine::Ref<PhoneCallDialog> dialog = BaseDialogBuilder<PhoneCallDialog>::Create(container, true);
    if (!dialog) return nullptr;
    dialog->SetNumber(m_Number);
    // An action that was not given leaves the dialog's own in place.
    if (m_OnAccept) dialog->OnAccept = m_OnAccept;
    if (m_OnDecline) dialog->OnDecline = m_OnDecline;
    return dialog;
}

void NumberNoticeDialog::SetNumberText(const std::string& number) { SetText(m_PhoneNumber, number); }

std::string NumberNoticeDialog::MessageText() const { return m_PhoneNumber ? m_PhoneNumber->text() : std::string(); }

void PhoneCallTipDialog::AfterEnter() {
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) analytics->LogEvent(POP_EVENT);
    // The base step starts the five-second close; without this call the tip would not time out.
    NumberNoticeDialog::AfterEnter();
}

}  // namespace dirudu
