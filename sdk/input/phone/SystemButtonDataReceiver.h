#pragma once

#include <memory>
#include <string>

#include "phone/JavaProxy.h"

namespace dirudu {

class ZVPhoneScreenProviderBase;

// The receiver a controller view of the Android side pushes its button records to: OnUpdate(data)
// with data.getRawData() the eleven-byte record, decoded and handed to the provider on the
// Android side's thread. A record that does not decode is logged and dropped; once the provider
// is gone, records are dropped.
class SystemButtonDataReceiver : public phone::JavaProxy {
public:
    // The SDK view's receiver interface.
    static constexpr const char* SdkInterface = "ai.zelvo.virtualcontroller.ISystemButtonDataReceiver";

    SystemButtonDataReceiver(std::string interfaceName, std::weak_ptr<ZVPhoneScreenProviderBase> provider);

    void OnUpdate(const phone::JavaObject& data);

private:
    std::weak_ptr<ZVPhoneScreenProviderBase> m_Provider;
};

}  // namespace dirudu
