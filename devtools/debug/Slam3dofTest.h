#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// The 3DoF tracking test rig ("Prefabs/Slam3dofTest"): a measuring plate placed level 0.35 m below
// the head and nudged by 5 mm a click, and a head-locked control panel. Kept across scene changes.
// Main thread.
class Slam3dofTest : public engine::Behaviour {
public:
    static constexpr float STEP = 0.005f;

    engine::Ref<engine::Transform> measurePlate;
    engine::Ref<engine::Transform> hudUI;
    engine::Ref<engine::SceneObject> hudCtrlPanelGo;
    // The plate's height relative to the head along world up.
    float m_OffsetY = -0.35f;

    void RestartTest();
    void Higher();
    void Lower();
    void ToggleActiveHUDUI();

    static void RegisterTemplate();

    void Start() override;
    void Update() override;
};

}  // namespace dirudu
