/*
 * Makes a notice for each SMS or MMS the phone reports. Both callbacks look up the contact name on
 * the calling thread, fall back to the number when there is none, and hand the result to Post,
 * which builds the dialog on the main thread. Awake registers the component with both receivers
 * and OnDestroy takes it off again.
 */
#include "home/dialogs/alerts/SmsMessageMediator.h"

#include "android/bridges/NativeContactHelper.h"
#include "android/bridges/NativeMessageReceivers.h"
#include "engine/app/Debug.h"
#include "foundation/dispatch/MainThreadDispatcher.h"
#include "home/dialogs/CallDialogs.h"
#include "home/dialogs/alerts/PhoneCallMediator.h"

namespace dirudu {

void SmsMessageMediator::Awake() {
    // Comes before the registration, since a message may arrive as soon as a listener is set and
    // Post copies this reference.
    m_Self = engine::Ref<SmsMessageMediator>(this);
    NativeSmsMessageReceiver::SetSmsMessageListener(this);
    NativeMmsMessageReceiver::SetMmsMessageListener(this);
    m_Registered = true;
}

void SmsMessageMediator::OnDestroy() {
    // Cleared, or the phone would call a component that is gone.
    if (!m_Registered) return;
    NativeSmsMessageReceiver::SetSmsMessageListener(nullptr);
    NativeMmsMessageReceiver::SetMmsMessageListener(nullptr);
    m_Registered = false;
}

void SmsMessageMediator::OnSmsReceive(const std::string& phoneNumber, const std::string& message) {
    const std::string contactName = NativeContactHelper::GetContactName(phoneNumber);
    engine::Debug::Log("[SmsMessageMediator] OnSmsReceive: number = " + PhoneCallMediator::Masked(phoneNumber));
    Post(contactName.empty() ? phoneNumber : contactName, message);
}

void SmsMessageMediator::OnMmsReceive(const std::string& phoneNumber) {
    const std::string contactName = NativeContactHelper::GetContactName(phoneNumber);
    engine::Debug::Log("[SmsMessageMediator] OnMmsReceive: number = " + PhoneCallMediator::Masked(phoneNumber));
    // The MMS callback carries the number only, so the notice gets an empty message.
    Post(contactName.empty() ? phoneNumber : contactName, std::string());
}

void SmsMessageMediator::Post(const std::string& sender, const std::string& message) {
    const engine::Ref<SmsMessageMediator> self = m_Self;
    MainThreadDispatcher::ToMainThread([self, sender, message] {
        if (self) SmsMessageDialog::Builder().SetPhoneNumber(sender).SetMessage(message).Create();
    });
}

}  // namespace dirudu
