#pragma once

#include <atomic>

#include "android/bridges/INetworkSttateChangeListener.h"
#include "engine/core/Behaviour.h"

namespace dirudu {

// Follows the phone's network state as the Android side reports it, and logs each change.
class NetworkStateMediator : public engine::Behaviour, public INetworkSttateChangeListener {
public:
    void SetWifiEnabled(bool enabled) override { m_IsWifiEnabled = enabled; }
    void SetWifiConnected(bool isConnected) override { m_IsWifiConnected = isConnected; }
    void SetMobileConnected(bool isConnected) override { m_IsMobileConnected = isConnected; }
    void OnStateChange() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Written and read on the Android side's thread.
    std::atomic<bool> m_IsWifiEnabled{false};
    std::atomic<bool> m_IsWifiConnected{false};
    std::atomic<bool> m_IsMobileConnected{false};
    bool m_Registered = false;
};

}  // namespace dirudu
