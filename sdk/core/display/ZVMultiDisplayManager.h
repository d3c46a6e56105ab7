#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class ZVVirtualDisplayer;

// Makes sure a virtual displayer runs: when it starts it keeps the scene's displayer, or makes
// one on a scene object "ZVVirtualDisplayer" kept across scene changes.
class ZVMultiDisplayManager : public engine::Behaviour {
public:
    void Start() override;
    engine::Ref<ZVVirtualDisplayer> virtualDisplayer() const { return m_VirtualDisplayer; }

private:
    engine::Ref<ZVVirtualDisplayer> m_VirtualDisplayer;
};

}  // namespace dirudu
