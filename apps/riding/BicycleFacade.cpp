/*
 * Gives the riding facade its key and finds the shared instance under NAME.
 */
#include "apps/riding/BicycleFacade.h"

namespace dirudu {

BicycleFacade::BicycleFacade(std::string key) : mvc::Facade(std::move(key)) {}

std::shared_ptr<BicycleFacade> BicycleFacade::GetInstance() { return mvc::Facade::GetInstanceAs<BicycleFacade>(NAME); }

}  // namespace dirudu
