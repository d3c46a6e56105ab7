/*
 * Static shortcuts to the live facade and its data service; InfoProxy checks the facade first, so
 * callers must expect a null pointer.
 */
#include "apps/media/data/LiveFacade.h"

#include "apps/media/data/LiveInfoProxy.h"

namespace dirudu {

std::shared_ptr<LiveFacade> LiveFacade::GetInstance() { return mvc::Facade::GetInstanceAs<LiveFacade>(NAME); }

std::shared_ptr<LiveInfoProxy> LiveFacade::InfoProxy() {
    std::shared_ptr<LiveFacade> facade = GetInstance();
    return facade ? facade->RetrieveProxy<LiveInfoProxy>(LiveInfoProxy::NAME) : nullptr;
}

}  // namespace dirudu
