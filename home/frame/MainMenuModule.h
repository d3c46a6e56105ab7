#pragma once

#include "framework/modules/Module.h"

namespace dirudu {

// The home frame's main-menu module, a child of the home module: it loads the frame module
// unless it is loaded already.
class MainMenuModule : public Module {
protected:
    void OnLoad() override;
    void OnUnload() override;
};

}  // namespace dirudu
