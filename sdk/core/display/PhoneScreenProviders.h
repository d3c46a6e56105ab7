#pragma once

#include <functional>
#include <memory>

namespace dirudu {

class ISystemButtonStateProvider;

// The SDK's default phone screen provider, which the input layer above makes: it registers its
// factory at start-up. Main thread.
class PhoneScreenProviders {
public:
    using Factory = std::function<std::shared_ptr<ISystemButtonStateProvider>()>;

    // Replaces the factory; nullptr removes it.
    static void RegisterDefault(Factory factory);
    // A new default provider; nullptr (logged) while none is registered.
    static std::shared_ptr<ISystemButtonStateProvider> NewDefault();
};

}  // namespace dirudu
