#pragma once

#include "framework/modules/Module.h"

namespace dirudu {

// The home module's child module of the tutorial; for now it loads and logs (the tutorial's view
// and its opening come with the tutorial module's own work).
class TutorialModule : public Module {
protected:
    void OnLoad() override;
    void OnUnload() override;
};

}  // namespace dirudu
