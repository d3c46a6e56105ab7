/*
 * Turns the phone's call events into notices of incoming calls. The start, end and miss callbacks
 * log a masked number and post their work to the main thread, where the dialogs are made and
 * closed and their ids kept. Each id is stored under the call's number and start date, so an end
 * or a miss closes the notice of that very call, while accept and decline work on the latest id.
 * Awake has to come before any callback, because it sets the self reference that the posted work
 * checks.
 */
#include "home/dialogs/alerts/PhoneCallMediator.h"

#include "android/bridges/NativeContactHelper.h"
#include "engine/app/Debug.h"
#include "foundation/android/media/NativePhoneCallHelper.h"
#include "foundation/android/media/NativePhoneCallReceiver.h"
#include "foundation/dispatch/MainThreadDispatcher.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/settings/AppSettings.h"
#include "framework/uikit/LocalizedText.h"
#include "home/dialogs/AlertDialog_Common.h"
#include "home/dialogs/BaseDialog.h"
#include "home/dialogs/CallDialogs.h"
#include "home/dialogs/DialogContainer.h"

namespace dirudu {

std::string PhoneCallMediator::Masked(const std::string& number) {
    // The start-up copies the log into a file: no caller's full number goes there.
    if (number.size() <= 4) return "\xE2\x80\xA6" + number;
    // The length check above keeps size() - 4 from wrapping below zero; "12345678" becomes an
    // ellipsis and "5678".
    return "\xE2\x80\xA6" + number.substr(number.size() - 4);
}

void PhoneCallMediator::Awake() {
    engine::Debug::Log("[PhoneCallMediator] Awake: listening to the phone's calls");
    // Set before the listener is registered, because a call may come in at once on the phone's
    // thread and its callback copies this reference.
    m_Self = engine::Ref<PhoneCallMediator>(this);
    m_NativePhoneCallHelper = std::make_shared<NativePhoneCallHelper>();
    NativePhoneCallReceiver::SetPhoneCallListener(this);
    m_Registered = true;
}

void PhoneCallMediator::OnDestroy() {
    engine::Debug::Log("[PhoneCallMediator] OnDestroy: no longer listening to the phone's calls");
    if (m_Registered) NativePhoneCallReceiver::SetPhoneCallListener(nullptr);
    m_Registered = false;
}

void PhoneCallMediator::OnIncomingCallStart(const std::string& number, std::int64_t startDate) {
    // Looked up on the calling thread before posting, so the main thread does not wait for the
    // contact lookup.
    const std::string contactName = NativeContactHelper::GetContactName(number);
    engine::Debug::Log("[PhoneCallMediator] OnIncomingCallStart: number = " + Masked(number) +
                       ", startDate = " + std::to_string(startDate));
    const engine::Ref<PhoneCallMediator> self = m_Self;
    // The values are captured as copies: the callback's references may end with it, while the
    // lambda runs later.
    MainThreadDispatcher::ToMainThread([self, number, startDate, contactName] {
        if (self) self->ShowIncomingCall(number, startDate, contactName);
    });
}

void PhoneCallMediator::ShowIncomingCall(const std::string& number, std::int64_t startDate, const std::string& contactName) {
    engine::Debug::Log("[PhoneCallMediator] OnIncomingCallStart cb in main thread: number = " + Masked(number) +
                       ", startDate = " + std::to_string(startDate));
    engine::Ref<BaseDialog> dialog;
    if (AppSettings::UseCommonDesign()) {
        if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) analytics->LogEvent(PhoneCallTipDialog::POP_EVENT);
        dialog = AlertDialog_Common::Builder()
                     .SetIcon(ICON)
                     .SetTitle(LocalizedText::GetText("dialog_incoming_call_title"))
                     .SetMessage(LocalizedText::GetText("dialog_incoming_call_message"))
                     .SetLabel(DialogLabelConstants::IncomingCall)
                     .SetAliveTimeout(COMMON_ALIVE_SECONDS)
                     .Create();
    } else {
        // Without a contact name the number itself is shown; the common design above puts neither
        // into its title or message.
        dialog = PhoneCallTipDialog::Builder().SetPhoneNumber(contactName.empty() ? number : contactName).Create();
    }
    if (!dialog) return;
    // m_DialogID follows the newest notice only, while the map has an entry for each call. If call
    // A gets dialog 7 and call B then gets dialog 8, accept and decline close 8, and A's end still
    // closes 7.
    m_DialogID = dialog->id;
    m_CallDialogs[{number, startDate}] = dialog->id;
}

void PhoneCallMediator::OnIncomingCallEnd(const std::string& number, std::int64_t startDate, std::int64_t endDate) {
    engine::Debug::Log("[PhoneCallMediator] OnIncomingCallEnd: number = " + Masked(number) + ", startDate = " +
                       std::to_string(startDate) + ", endDate = " + std::to_string(endDate));
    PostCloseDialog(number, startDate);
}

void PhoneCallMediator::OnMissCall(const std::string& number, std::int64_t startDate) {
    engine::Debug::Log("[PhoneCallMediator] OnMissCall: number = " + Masked(number) + ", startDate = " +
                       std::to_string(startDate));
    PostCloseDialog(number, startDate);
}

void PhoneCallMediator::PostCloseDialog(const std::string& number, std::int64_t startDate) {
    const engine::Ref<PhoneCallMediator> self = m_Self;
    MainThreadDispatcher::ToMainThread([self, number, startDate] {
        if (!self) return;
        // A call's end takes away its own notice only: a later call's dialog stays.
        const auto found = self->m_CallDialogs.find({number, startDate});
        // No entry means that no dialog was made for this call or that an earlier end or miss has
        // already taken it, so there is nothing to close.
        if (found == self->m_CallDialogs.end()) return;
        const int id = found->second;
        self->m_CallDialogs.erase(found);
        if (engine::Ref<DialogContainer> container = DialogContainer::Default()) container->CloseDialog(id);
    });
}

void PhoneCallMediator::OnAccept() {
    engine::Debug::Log("[PhoneCallMediator] OnAccept: ");
    if (m_NativePhoneCallHelper) m_NativePhoneCallHelper->AcceptRingingCall();
    // The call's map entry stays until its end or miss is reported.
    if (engine::Ref<DialogContainer> container = DialogContainer::Default()) container->CloseDialog(m_DialogID);
}

void PhoneCallMediator::OnDecline() {
    engine::Debug::Log("[PhoneCallMediator] OnDecline: ");
    if (m_NativePhoneCallHelper) m_NativePhoneCallHelper->EndCall();
    if (engine::Ref<DialogContainer> container = DialogContainer::Default()) container->CloseDialog(m_DialogID);
}

}  // namespace dirudu
