#pragma once
#include <memory>

#include "framework/modules/Module.h"

namespace mvc {
class Facade;
}

namespace dirudu {

// The home module: once resources, analytics and the window manager are up it loads every
// feature module of the home space in its fixed order (those of higher layers by name, skipped
// when none is registered), registers the shutdown command, gives the home centre its settings
// listener and places the settings panel (common design only) and the scan view.
class HomeModule : public Module {
public:
    static constexpr const char* NAME = "HomeModule";
    static constexpr const char* Command_HomeModule_Shutdown = "Command_HomeModule_Shutdown";
    static constexpr const char* HomeSettingsPanelTemplate = "HomeSettings/HomeSettingsPanel";
    static constexpr const char* ScanViewTemplate = "ScanView";
    static constexpr float HomeSettingsPanelDistance = 1.5f;

    std::shared_ptr<mvc::Facade> Facade;

protected:
    engine::Routine LoadRoutine(const ModuleParameters& parameters) override;
    void OnLoad() override;
    void OnUnload() override;
};

}  // namespace dirudu
