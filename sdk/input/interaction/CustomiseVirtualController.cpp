/*
 * Makes the phone screen provider and keeps only a weak reference, so this component does not
 * prolong its life.
 */
#include "sdk/input/interaction/CustomiseVirtualController.h"

namespace dirudu {

std::shared_ptr<ISystemButtonStateProvider> CustomiseVirtualController::CreatePhoneScreenProvider() {
    auto provider = ZVPhoneScreenProviderBase::Create<CustomisePhoneScreenProvider>();
    m_CustomisePhoneScreenProvider = provider;
    return provider;
}

}  // namespace dirudu
