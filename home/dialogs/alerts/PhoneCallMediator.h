#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/android/media/IPhoneCallListener.h"

namespace dirudu {

class NativePhoneCallHelper;

// Announces an incoming call in the glasses and takes the notice away when the call ends or is
// missed. The phone calls in on its own thread; the dialogs are made and closed on the main thread.
class PhoneCallMediator : public engine::Behaviour, public IPhoneCallListener {
public:
    static constexpr float COMMON_ALIVE_SECONDS = 5.0f;
    static constexpr const char* ICON = "Views/Dialogs/Icons/IncomingCall";

    void OnIncomingCallStart(const std::string& number, std::int64_t startDate) override;
    void OnOutgoingCallStart(const std::string&, std::int64_t) override {}
    void OnIncomingCallEnd(const std::string& number, std::int64_t startDate, std::int64_t endDate) override;
    void OnOutgoingCallEnd(const std::string&, std::int64_t, std::int64_t) override {}
    void OnMissCall(const std::string& number, std::int64_t startDate) override;

    void OnAccept();
    void OnDecline();

    int dialogId() const { return m_DialogID; }

    // The number as the log shows it: its last four digits only.
    static std::string Masked(const std::string& number);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowIncomingCall(const std::string& number, std::int64_t startDate, const std::string& contactName);
    void PostCloseDialog(const std::string& number, std::int64_t startDate);

    std::shared_ptr<NativePhoneCallHelper> m_NativePhoneCallHelper;
    engine::Ref<PhoneCallMediator> m_Self;
    int m_DialogID = 0;
    // The dialog of each incoming call not yet ended, by number and start date.
    std::map<std::pair<std::string, std::int64_t>, int> m_CallDialogs;
    bool m_Registered = false;
};

}  // namespace dirudu
