/*
 * Runs the life cycle shared by phone screen providers: start-up, a per-frame step, and delivery
 * of button states to one receiver. The updater calls PreUpdate, which forwards to the subclass's
 * OnPreUpdate. A mutex guards the receiver, since states may arrive from another thread.
 */
#include "sdk/input/phone/ZVPhoneScreenProviderBase.h"

#include <exception>
#include <string>

#include "foundation/android/natives/NativeActivity.h"
#include "sdk/core/DIRoraveUpdater.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/display/ISystemButtonStateReceiver.h"

namespace dirudu {

ZVPhoneScreenProviderBase::~ZVPhoneScreenProviderBase() {
    // Covers a provider destroyed without Release; otherwise the updater would call into a dead
    // object.
    if (m_Updating) DIRoraveUpdater::OnPreUpdate -= ZVEvent<>::Handler(this, &ZVPhoneScreenProviderBase::PreUpdate);
}

// Must run after construction, as Create does, so that the virtual calls reach the subclass and a
// proxy can take a weak pointer to this provider.
void ZVPhoneScreenProviderBase::Initialize() {
    try {
        m_Activity = NativeActivity::CurrentActivity();
    } catch (const std::exception& error) {
        // Start-up goes on with a null activity, which RegistFragment then receives.
        ZVDebugger::Error(std::string("[ZVPhoneScreenProvider] No Android activity: ") + error.what());
    }
    m_AndroidSystemButtonDataProxy = CreateAndroidDataProxy();
    RegistFragment(m_Activity, m_AndroidSystemButtonDataProxy);
    DIRoraveUpdater::OnPreUpdate += ZVEvent<>::Handler(this, &ZVPhoneScreenProviderBase::PreUpdate);
    m_Updating = true;
}

void ZVPhoneScreenProviderBase::PreUpdate() { OnPreUpdate(); }

void ZVPhoneScreenProviderBase::BindReceiver(ISystemButtonStateReceiver* receiver) {
    // Waits for a report in progress. The mutex is not recursive, so a receiver must not bind or
    // unbind from within OnDataReceived.
    std::lock_guard lock(m_ReceiverLock);
    m_Receiver = receiver;
}

void ZVPhoneScreenProviderBase::OnSystemButtonDataChanged(const SystemButtonState& state) {
    // Held while the receiver runs, so that once unbound it is never called again.
    std::lock_guard lock(m_ReceiverLock);
    if (m_Receiver) m_Receiver->OnDataReceived(state);
}

void ZVPhoneScreenProviderBase::ResizeView(int /*width*/, int /*height*/) {
    RegistFragment(m_Activity, m_AndroidSystemButtonDataProxy);
}

void ZVPhoneScreenProviderBase::Release() {
    // The flag makes a second Release, or the destructor after it, skip the removal.
    if (m_Updating) {
        DIRoraveUpdater::OnPreUpdate -= ZVEvent<>::Handler(this, &ZVPhoneScreenProviderBase::PreUpdate);
        m_Updating = false;
    }
    BindReceiver(nullptr);
}

}  // namespace dirudu
