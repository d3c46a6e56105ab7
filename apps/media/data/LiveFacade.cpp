#include "apps/media/data/LiveFacade.h"

namespace dirudu {

std::shared_ptr<LiveFacade> LiveFacade::GetInstance() { return mvc::Facade::GetInstanceAs<LiveFacade>(NAME); }

}  // namespace dirudu
