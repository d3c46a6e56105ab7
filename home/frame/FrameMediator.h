#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "mvc/Mediator.h"

namespace dirudu {

class FrameViewMenu;

// The home frame's mediator: refreshes the frame view once the module "AppStartModule" is
// loaded and the home's main menu is initialised, checking once per frame until then.
class FrameMediator : public mvc::Mediator {
public:
    static constexpr const char* NAME = "FrameMediator";

    explicit FrameMediator(engine::Ref<FrameViewMenu> view);

    void OnRegister() override;
    void OnRemove() override;
    bool HasRefreshed() const { return m_Refreshed; }

private:
    static engine::Routine WaitForHome(FrameMediator* self, std::weak_ptr<int> life);

    engine::Ref<FrameViewMenu> m_View;
    std::shared_ptr<int> m_Life;
    bool m_Refreshed = false;
};

}  // namespace dirudu
