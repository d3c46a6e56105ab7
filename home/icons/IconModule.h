#pragma once

#include <memory>

#include "engine/routine/Routine.h"
#include "framework/modules/Module.h"

namespace dirudu {

class IconModule;

// The home icon pages' module, owner of the "IconModule" facade: once the app list is ready it
// registers the groups model, the group page mediator bound to the cached page view and the icon
// page mediator bound to the cached icon page view, whose loading fills the pages.
class IconModule : public Module {
public:
    static constexpr const char* NAME = "IconModule";
    // The longest wait for the app list before registering anyway.
    static constexpr float APP_LIST_WAIT_SECONDS = 30.0f;

protected:
    engine::Routine LoadRoutine(const ModuleParameters& parameters) override;
    void OnLoad() override {}
    void OnUnload() override;

private:
    static engine::Routine Load(IconModule* self);
    // The registration steps in their order; false when a scene piece is missing.
    bool Register();
};

}  // namespace dirudu
