#pragma once

#include <memory>
#include <string>

#include "mvc/Facade.h"

namespace dirudu {

// The riding application's facade ("BicycleModule"): its commands, mediators and proxies.
class BicycleFacade : public mvc::Facade {
public:
    static constexpr const char* NAME = "BicycleModule";

    explicit BicycleFacade(std::string key);

    // Made on the first call; none when the key holds a facade of another kind.
    static std::shared_ptr<BicycleFacade> GetInstance();
};

}  // namespace dirudu
