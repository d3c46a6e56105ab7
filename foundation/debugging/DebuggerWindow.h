#pragma once

#include "engine/core/Behaviour.h"
#include "foundation/debugging/IDebuggerWindow.h"

namespace dirudu {

// A plain overlay window: its panel is its scene object.
class DebuggerWindow : public engine::Behaviour, public IDebuggerWindow {
public:
    void Initialize(const std::vector<std::any>& args) override;
    void Shutdown() override;
    void Open() override;
};

}  // namespace dirudu
