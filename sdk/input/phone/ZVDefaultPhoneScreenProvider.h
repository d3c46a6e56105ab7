#pragma once

#include "phone/JavaObject.h"
#include "sdk/core/display/SystemButtonState.h"
#include "sdk/input/phone/ZVPhoneScreenProviderBase.h"

namespace dirudu {

// The SDK's phone screen provider: shows the SDK's controller view
// ("ai.zelvo.virtualcontroller.VirtualControllerFragment") and polls its button state once a
// frame; it hands the Android side no receiver. Main thread.
class ZVDefaultPhoneScreenProvider : public ZVPhoneScreenProviderBase {
public:
    static constexpr const char* FragmentClass = "ai.zelvo.virtualcontroller.VirtualControllerFragment";

    // The controller view registered last; none before.
    static const phone::JavaObject& VirtualDisplayFragment() { return m_VirtualDisplayFragment; }
    // Hands the debug-information provider to the registered view.
    static void RegistDebugInfoProxy(const phone::JavaObject& proxy);

    // Reads a controller view's button state into `state`: false when the view answers none (the
    // receiver then keeps its last state); a view that fails to answer throws.
    static bool PollView(const phone::JavaObject& view, SystemButtonState& state);

    void OnPreUpdate() override;
    void RegistFragment(const phone::JavaObject& activity, const phone::JavaObject& proxy) override;

private:
    static inline phone::JavaObject m_VirtualDisplayFragment;

    SystemButtonState m_buttonState;
    // A view that fails to answer is logged once, not every frame.
    bool m_PollFailed = false;
};

}  // namespace dirudu
