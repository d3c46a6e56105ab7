#pragma once

#include <memory>

#include "phone/JavaObject.h"
#include "sdk/core/display/SystemButtonState.h"
#include "sdk/input/phone/ZVPhoneScreenProviderBase.h"

namespace dirudu {

class CustomiseControllerExtendHandler;

// The application's phone screen provider: shows the extended controller view
// ("ai.zelvo.extension.virtualcontroller.VirtualControllerFragment", in the default theme), polls
// its buttons once a frame like the SDK's default provider, and hands the view a receiver that
// reports pushed records and forwards the menu buttons to a handler of its own. Released (the
// displayer replaced it) or gone, it disposes that handler, which then hears nothing more.
class CustomisePhoneScreenProvider : public ZVPhoneScreenProviderBase {
public:
    static constexpr const char* FragmentClass = "ai.zelvo.extension.virtualcontroller.VirtualControllerFragment";

    ~CustomisePhoneScreenProvider() override;

    // The extended view registered last by any provider; none before.
    static const phone::JavaObject& VirtualDisplayFragment() { return m_VirtualDisplayFragment; }
    // Hands a debug-information provider to the registered view; nothing without one.
    static void RegistDebugInfoProxy(const phone::JavaObject& proxy);

    void RegistFragment(const phone::JavaObject& activity, const phone::JavaObject& proxy) override;
    phone::JavaObject CreateAndroidDataProxy() override;
    void OnPreUpdate() override;
    void Release() override;

    const std::shared_ptr<CustomiseControllerExtendHandler>& ExtendHandler() const { return m_ExtendHandler; }

private:
    static inline phone::JavaObject m_VirtualDisplayFragment;

    SystemButtonState m_buttonState;
    std::shared_ptr<CustomiseControllerExtendHandler> m_ExtendHandler;
    bool m_PollFailed = false;
};

}  // namespace dirudu
