#pragma once
#include "framework/modules/Module.h"

namespace dirudu {

// The screen share's feature module, loaded by the home module: it places the share engine.
class ScreenShareModule : public Module {
public:
    static constexpr const char* NAME = "ScreenShareModule";

protected:
    void OnLoad() override;
    void OnUnload() override;
};

}  // namespace dirudu
