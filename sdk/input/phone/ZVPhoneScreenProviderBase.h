#pragma once

#include <memory>
#include <mutex>

#include "phone/JavaObject.h"
#include "sdk/core/display/ISystemButtonStateProvider.h"

namespace dirudu {

struct SystemButtonState;

// A phone screen provider: it shows its view of the Android side on the phone's screen and
// reports the view's button state to its receiver (the virtual displayer), polled once a frame
// in the updater's pre-update or pushed from the Android side's thread through its data proxy.
// Make one with Create, which runs the start-up the subclass shapes (RegistFragment with the
// proxy of CreateAndroidDataProxy, then the per-frame step). Release, or the provider's end,
// stops the per-frame step and unbinds the receiver. Main thread, except pushed reports.
class ZVPhoneScreenProviderBase : public ISystemButtonStateProvider,
                                  public std::enable_shared_from_this<ZVPhoneScreenProviderBase> {
public:
    template <class T, class... A>
    static std::shared_ptr<T> Create(A&&... args) {
        auto provider = std::make_shared<T>(std::forward<A>(args)...);
        provider->Initialize();
        return provider;
    }

    ZVPhoneScreenProviderBase() = default;
    ~ZVPhoneScreenProviderBase() override;
    ZVPhoneScreenProviderBase(const ZVPhoneScreenProviderBase&) = delete;
    ZVPhoneScreenProviderBase& operator=(const ZVPhoneScreenProviderBase&) = delete;

    void BindReceiver(ISystemButtonStateReceiver* receiver) override;
    // Once a frame, first in the frame.
    virtual void OnPreUpdate() {}
    // Shows the provider's view on the phone's screen.
    virtual void RegistFragment(const phone::JavaObject& /*activity*/, const phone::JavaObject& /*proxy*/) {}
    // The receiver the Android side pushes to; none (polled only) by default.
    virtual phone::JavaObject CreateAndroidDataProxy() { return {}; }
    // Hands the state to the receiver when one is bound; any thread.
    virtual void OnSystemButtonDataChanged(const SystemButtonState& state);
    // Shows the view again (the size itself is the view's business).
    void ResizeView(int width, int height) override;
    void Release() override;

protected:
    // The start-up: keeps the current activity, makes the data proxy, shows the view and joins the
    // updater's pre-update.
    void Initialize();

    phone::JavaObject m_Activity;
    phone::JavaObject m_AndroidSystemButtonDataProxy;

private:
    void PreUpdate();

    std::mutex m_ReceiverLock;
    ISystemButtonStateReceiver* m_Receiver = nullptr;
    bool m_Updating = false;
};

}  // namespace dirudu
