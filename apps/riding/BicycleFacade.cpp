#include "apps/riding/BicycleFacade.h"

#include "apps/riding/BicycleDataProxy.h"

namespace dirudu {

BicycleFacade::BicycleFacade(std::string key) : mvc::Facade(std::move(key)) {}

std::shared_ptr<BicycleFacade> BicycleFacade::GetInstance() { return mvc::Facade::GetInstanceAs<BicycleFacade>(NAME); }

std::shared_ptr<BicycleDataProxy> BicycleFacade::DataProxy() {
    std::shared_ptr<BicycleDataProxy> proxy = RetrieveProxy<BicycleDataProxy>(BicycleDataProxy::NAME);
    if (!proxy && !IsRemoved()) {
        proxy = std::make_shared<BicycleDataProxy>();
        RegisterProxy(proxy);
    }
    return proxy;
}

}  // namespace dirudu
