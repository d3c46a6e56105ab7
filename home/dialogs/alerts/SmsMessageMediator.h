#pragma once

#include <string>

#include "android/bridges/IMmsMessageListener.h"
#include "android/bridges/ISmsMessageListener.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// Shows each SMS and MMS the phone receives in a message notice; the phone calls in on its own
// thread and the notices are made on the main thread.
class SmsMessageMediator : public engine::Behaviour, public ISmsMessageListener, public IMmsMessageListener {
public:
    void OnSmsReceive(const std::string& phoneNumber, const std::string& message) override;
    void OnMmsReceive(const std::string& phoneNumber) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Post(const std::string& sender, const std::string& message);

    engine::Ref<SmsMessageMediator> m_Self;
    bool m_Registered = false;
};

}  // namespace dirudu
