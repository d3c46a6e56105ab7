#include "home/frame/FrameMediator.h"

#include <utility>

#include "foundation/routines/AsyncCoroutineRunner.h"
#include "framework/modules/ModuleManager.h"
#include "home/frame/FrameViewMenu.h"
#include "home/shell/AppStartProxy.h"

namespace dirudu {

FrameMediator::FrameMediator(engine::Ref<FrameViewMenu> view)
    : mvc::Mediator(NAME), m_View(std::move(view)), m_Life(std::make_shared<int>(0)) {}

void FrameMediator::OnRegister() { AsyncCoroutineRunner::Run(WaitForHome(this, m_Life)); }

void FrameMediator::OnRemove() { m_Life = std::make_shared<int>(0); }

engine::Routine FrameMediator::WaitForHome(FrameMediator* self, std::weak_ptr<int> life) {
    const auto homeReady = [] {
        engine::Ref<ModuleManager> modules = ModuleManager::Instance();
        return modules && modules->HasModule("AppStartModule") && AppStartProxy::MainMenuInitialized();
    };
    while (!homeReady()) {
        co_await engine::NextFrame{};
        if (life.expired()) co_return;
    }
    if (life.expired()) co_return;
    self->m_Refreshed = true;
    if (self->m_View) self->m_View->Refresh();
}

}  // namespace dirudu
