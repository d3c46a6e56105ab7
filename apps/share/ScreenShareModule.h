#pragma once
#include "engine/core/Ref.h"
#include "framework/modules/Module.h"

namespace dirudu {

class AgoraEngine;

// The screen share's feature module, loaded by the home module: it places the share engine, which
// goes with the module.
class ScreenShareModule : public Module {
public:
    static constexpr const char* NAME = "ScreenShareModule";

protected:
    void OnLoad() override;
    void OnUnload() override;

private:
    engine::Ref<AgoraEngine> m_Engine;
};

}  // namespace dirudu
