#pragma once

#include "engine/core/Ref.h"
#include "framework/modules/Module.h"

namespace dirudu {

class FrameViewMenu;

// The home frame's module. Its load makes the home-frame menu, kept across scenes; registers the
// browser's built-in site icons (when the browser gave a factory), the application-list model and
// the frame table on it, whose build it waits for; then the package
// follower, the bundle and bookmark commands, the visit analytics and the frame mediator, so all
// of them see the complete table; and last loads the MR app catalogue and the live-television
// modules by name. Unloading takes the registrations and the menu away.
class FrameModule : public Module {
public:
    static constexpr const char* ViewName = "FrameViewMenu";
    static constexpr const char* CatalogueModuleName = "RURirModule";
    static constexpr const char* LiveModuleName = "LiveModule";

    engine::Ref<FrameViewMenu> View() const { return m_View; }

protected:
    engine::Routine LoadRoutine(const ModuleParameters& parameters) override;
    void OnLoad() override {}
    void OnUnload() override;

private:
    static engine::Routine Load(FrameModule* self);

    engine::Ref<FrameViewMenu> m_View;
};

}  // namespace dirudu
