#pragma once

#include <memory>

#include "sdk/input/providers/ControllerProviderType.h"

namespace dirudu {

class ControllerProviderBase;

// Makes providers by type and keeps them: at most one provider of each type lives, and switching
// back to a type reuses it. Main thread.
class ControllerProviderFactory {
public:
    // The default provider type: the native controllers (ZVControllerProvider).
    static ControllerProviderType controllerProviderType();

    // The kept provider of the type, or a new one on the states; none for an empty type.
    static std::shared_ptr<ControllerProviderBase> GetOrCreateControllerProvider(const ControllerProviderType& providerType,
                                                                                 ControllerStates& states);
    static std::shared_ptr<ControllerProviderBase> CreateControllerProvider(ControllerStates& states);
    // Forgets every kept provider, as at start.
    static void Reset();
};

}  // namespace dirudu
