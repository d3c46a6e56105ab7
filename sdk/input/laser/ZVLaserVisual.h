#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class ZVPointerRaycaster;

// The SDK's plain laser: a two-point line from the raycaster's start to its hit, or to its default
// distance ahead, drawn at the end of each frame.
class ZVLaserVisual : public engine::Behaviour {
public:
    // Scene settings.
    engine::Ref<ZVPointerRaycaster> m_Raycaster;
    engine::Ref<engine::LineRenderer> m_LineRenderer;
    bool showOnHitOnly = false;
    float defaultDistance = 1.2f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnEndOfFrame();
};

}  // namespace dirudu
