/*
 * Keeps controller providers in a process-wide map keyed by their class, creating each on first
 * request through the creator function in its type descriptor. CreateControllerProvider is the
 * same path with the default type.
 */
#include "sdk/input/providers/ControllerProviderFactory.h"

#include <map>

#include "sdk/input/providers/ZVControllerProvider.h"

namespace dirudu {

namespace {
std::map<std::type_index, std::shared_ptr<ControllerProviderBase>>& Providers() {
    static std::map<std::type_index, std::shared_ptr<ControllerProviderBase>> m_ControllerProviderDict;
    return m_ControllerProviderDict;
}
}  // namespace

ControllerProviderType ControllerProviderFactory::controllerProviderType() {
    return ControllerProviderType::Of<ZVControllerProvider>();
}

std::shared_ptr<ControllerProviderBase> ControllerProviderFactory::GetOrCreateControllerProvider(
    const ControllerProviderType& providerType, ControllerStates& states) {
    if (!providerType) return nullptr;
    // The reference to the map slot lets the new provider be stored in place. For a provider
    // already kept, the states argument is not used: it stays bound to the states it was made
    // with.
    std::shared_ptr<ControllerProviderBase>& kept = Providers()[providerType.type];
    if (!kept) kept = providerType.create(states);
    return kept;
}

std::shared_ptr<ControllerProviderBase> ControllerProviderFactory::CreateControllerProvider(ControllerStates& states) {
    return GetOrCreateControllerProvider(controllerProviderType(), states);
}

// Drops only the map's share; a provider still held elsewhere lives on.
void ControllerProviderFactory::Reset() { Providers().clear(); }

}  // namespace dirudu
