#pragma once

#include "sdk/input/phone/ZVPhoneScreenProviderBase.h"

namespace dirudu {

// The phone screen as the Android side's QR-code scanner ("ai.zelvo.qrcode.ScanFragment") in
// place of the controller view; its answers go to the scene's scan manager. It reports no buttons
// and does not poll. Make it with ZVPhoneScreenProviderBase::Create.
class ScanPhoneScreenProvider : public ZVPhoneScreenProviderBase {
public:
    static constexpr const char* FragmentClass = "ai.zelvo.qrcode.ScanFragment";

    void RegistFragment(const phone::JavaObject& activity, const phone::JavaObject& proxy) override;
    phone::JavaObject CreateAndroidDataProxy() override;
};

}  // namespace dirudu
