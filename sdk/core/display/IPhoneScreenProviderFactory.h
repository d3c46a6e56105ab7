#pragma once

#include <memory>

namespace dirudu {

class ISystemButtonStateProvider;

// A scene component that supplies the application's own phone screen provider in place of the
// SDK's default one; the virtual displayer looks for one in the scene.
class IPhoneScreenProviderFactory {
public:
    virtual ~IPhoneScreenProviderFactory() = default;
    virtual std::shared_ptr<ISystemButtonStateProvider> CreatePhoneScreenProvider() = 0;
};

}  // namespace dirudu
