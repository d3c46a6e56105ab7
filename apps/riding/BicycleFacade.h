#pragma once

#include <memory>
#include <string>

#include "mvc/Facade.h"

namespace dirudu {

class BicycleDataProxy;

// The riding application's facade ("BicycleModule"), holding its data proxy.
class BicycleFacade : public mvc::Facade {
public:
    static constexpr const char* NAME = "BicycleModule";

    explicit BicycleFacade(std::string key);

    static std::shared_ptr<BicycleFacade> GetInstance();
    // The data proxy, registered on first use.
    std::shared_ptr<BicycleDataProxy> DataProxy();
};

}  // namespace dirudu
