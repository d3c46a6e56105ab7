#pragma once

#include "engine/core/Ref.h"
#include "framework/modules/Module.h"

namespace dirudu {

class FrameViewMenu;

// The home frame's module, as far as the start-up needs it: it registers the application-list
// model with its facade (which starts the widget region permission check) and the frame table,
// whose build it starts; makes the home-frame menu, kept across scenes, and the frame mediator
// that refreshes it once the home is initialised; and loads the live-television module of the
// home shell by name. Unloading takes the first four away.
class FrameModule : public Module {
public:
    static constexpr const char* ViewName = "FrameViewMenu";
    static constexpr const char* LiveModuleName = "LiveModule";

    engine::Ref<FrameViewMenu> View() const { return m_View; }

protected:
    void OnLoad() override;
    void OnUnload() override;

private:
    engine::Ref<FrameViewMenu> m_View;
};

}  // namespace dirudu
