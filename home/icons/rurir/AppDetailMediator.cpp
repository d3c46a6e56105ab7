#include "home/icons/rurir/AppDetailMediator.h"

#include "foundation/logging/ZVLogger.h"
#include "home/icons/rurir/UICompAppDetail.h"

namespace dirudu {

AppDetailMediator::AppDetailMediator(engine::Ref<UICompAppDetail> view) : mvc::Mediator(NAME, view), m_View(std::move(view)) {}

void AppDetailMediator::OnRegister() { ZVLogger::Info("[AppDetailMediator] OnRegister"); }

void AppDetailMediator::OnRemove() { ZVLogger::Info("[AppDetailMediator] OnRemove"); }

}  // namespace dirudu
