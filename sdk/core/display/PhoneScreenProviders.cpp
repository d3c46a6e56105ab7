/*
 * Holds one process-wide factory and calls it afresh for each provider requested.
 */
#include "sdk/core/display/PhoneScreenProviders.h"

#include "sdk/core/ZVDebugger.h"

namespace dirudu {
namespace {
// Built on first use, so a registration made during another file's static initialisation still
// finds a constructed factory.
PhoneScreenProviders::Factory& Registered() {
    static PhoneScreenProviders::Factory s_Factory;
    return s_Factory;
}
}  // namespace

void PhoneScreenProviders::RegisterDefault(Factory factory) { Registered() = std::move(factory); }

std::shared_ptr<ISystemButtonStateProvider> PhoneScreenProviders::NewDefault() {
    if (!Registered()) {
        ZVDebugger::Warning("[ZVVirtualDisplayer] No default phone screen provider is registered.");
        return nullptr;
    }
    return Registered()();
}

}  // namespace dirudu
