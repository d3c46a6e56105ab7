#pragma once

#include <memory>

#include "sdk/input/interaction/CustomisePhoneScreenProvider.h"
#include "sdk/input/phone/ZVPhoneDisplayReplayceTool.h"

namespace dirudu {

// The application's replacement of the SDK's phone screen: the virtual displayer finds it in the
// scene and asks it for the provider, a CustomisePhoneScreenProvider. Main thread.
class CustomiseVirtualController : public ZVPhoneDisplayReplayceTool {
public:
    using CustomisePhoneScreenProvider = dirudu::CustomisePhoneScreenProvider;

    std::shared_ptr<ISystemButtonStateProvider> CreatePhoneScreenProvider() override;

    // The provider made last, or none.
    std::shared_ptr<CustomisePhoneScreenProvider> Provider() const { return m_CustomisePhoneScreenProvider.lock(); }

private:
    // The displayer owns the provider; a released one is gone.
    std::weak_ptr<CustomisePhoneScreenProvider> m_CustomisePhoneScreenProvider;
};

}  // namespace dirudu
