#pragma once

namespace dirudu {

class ISystemButtonStateReceiver;

// A source of the phone's button reports: a phone screen provider, or the engine-drawn on-screen
// controller. Main thread.
class ISystemButtonStateProvider {
public:
    virtual ~ISystemButtonStateProvider() = default;
    // The receiver of the reports from now on; nullptr stops them. Once this returns, the old
    // receiver is not called again.
    virtual void BindReceiver(ISystemButtonStateReceiver* receiver) = 0;
    // The phone's main display changed size; a provider whose view depends on it shows it again.
    virtual void ResizeView(int /*width*/, int /*height*/) {}
    // Ends the provider's per-frame work and unbinds its receiver: it reports nothing more.
    virtual void Release() { BindReceiver(nullptr); }
};

}  // namespace dirudu
