#pragma once

namespace dirudu {

// Hears the phone's connectivity: the three flags, then that the state changed. Called on the
// Android thread that reports it; the listener moves its work to the main thread itself.
class INetworkSttateChangeListener {
public:
    virtual ~INetworkSttateChangeListener() = default;
    virtual void SetWifiEnabled(bool enabled) = 0;
    virtual void SetWifiConnected(bool isConnected) = 0;
    virtual void SetMobileConnected(bool isConnected) = 0;
    virtual void OnStateChange() = 0;
};

}  // namespace dirudu
