/*
 * Supplies the default phone screen provider through Create, so it is already initialized when the
 * caller gets it.
 */
#include "sdk/input/phone/ZVPhoneDisplayReplayceTool.h"

#include "sdk/input/phone/ZVDefaultPhoneScreenProvider.h"

namespace dirudu {

std::shared_ptr<ISystemButtonStateProvider> ZVPhoneDisplayReplayceTool::CreatePhoneScreenProvider() {
    return ZVPhoneScreenProviderBase::Create<ZVDefaultPhoneScreenProvider>();
}

}  // namespace dirudu
