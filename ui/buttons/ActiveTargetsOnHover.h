#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace dirudu {

class ARInteractiveItem;

// Shows its target objects while its item is hovered.
class ActiveTargetsOnHover : public engine::Behaviour {
public:
    // Null entries are skipped.
    std::vector<engine::Ref<engine::SceneObject>> targets;
    engine::Ref<ARInteractiveItem> m_InteractiveItem;

    // Subscribes once; without an item it logs an error and stays uninitialised.
    void Init();
    void SetTargetsEnabled(bool isEnabled);

    bool isInited() const { return m_Inited; }

    void Awake() override;
    void OnDestroy() override;

private:
    bool m_Inited = false;
    engine::EventToken m_HoverToken = 0;
    engine::EventToken m_OutToken = 0;
};

}  // namespace dirudu
