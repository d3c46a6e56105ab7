#include "home/icons/rurir/RURirMediator.h"

#include "foundation/logging/ZVLogger.h"
#include "home/icons/rurir/UICompRURir.h"

namespace dirudu {

RURirMediator::RURirMediator(engine::Ref<UICompRURir> view, std::shared_ptr<RURirAppIconPool> pool)
    : mvc::Mediator(NAME, view), m_View(std::move(view)), m_Pool(std::move(pool)) {}

void RURirMediator::OnRegister() { ZVLogger::Info("[RURirMediator] OnRegister"); }

void RURirMediator::OnRemove() { ZVLogger::Info("[RURirMediator] OnRemove"); }

}  // namespace dirudu
