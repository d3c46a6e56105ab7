#pragma once

#include "framework/modules/Module.h"

namespace dirudu {

// The home module's child module of the tutorial feature; for now it loads and logs (the tutorial itself is the dialogs subsystem's).
class TutorialModule : public Module {
protected:
    void OnLoad() override;
    void OnUnload() override;
};

}  // namespace dirudu
