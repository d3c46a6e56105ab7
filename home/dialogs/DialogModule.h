#pragma once

#include "framework/modules/Module.h"

namespace dirudu {

// The home module's child module of the dialog feature; for now it loads and logs.
class DialogModule : public Module {
protected:
    void OnLoad() override;
    void OnUnload() override;
};

}  // namespace dirudu
