#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "sdk/core/display/IPhoneScreenProviderFactory.h"

namespace dirudu {

// Lets an application supply its own phone screen provider: the virtual displayer takes the
// provider of the scene's tool in place of the default one. This base makes the default one.
class ZVPhoneDisplayReplayceTool : public engine::Behaviour, public IPhoneScreenProviderFactory {
public:
    std::shared_ptr<ISystemButtonStateProvider> CreatePhoneScreenProvider() override;
};

}  // namespace dirudu
