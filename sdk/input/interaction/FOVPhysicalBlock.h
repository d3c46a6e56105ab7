#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// Four invisible physical walls along the edges of the glasses' field of view, under the head:
// in the head-locked mode they keep carried windows in view. Made on first use from the template
// "FOVPhysicalBlock"; their layer is ignored by the movable objects' distance reset, so pushing a
// window against a wall keeps its carrying distance. Main thread.
class FOVPhysicalBlock : public engine::Behaviour {
public:
    static constexpr const char* TemplatePath = "FOVPhysicalBlock";
    // The walls' own physics layer.
    static constexpr int BlockLayer = 29;

    engine::Ref<engine::Transform> m_BlockUpTransform, m_BlockDownTransform, m_BlockLeftTransform, m_BlockRightTransform;

    // Makes the walls when needed, then the instance.
    static engine::Ref<FOVPhysicalBlock> Instance();
    static bool IsBlockEnabled() { return s_IsBlockEnabled; }
    // Kept, and applied when the walls are made.
    static void SetBlockEnabled(bool isEnabled);
    static void RegisterTemplates();
    // The walls and the switch as at start: for test fixtures.
    static void Reset();

    void SetAllCollidersEnabled(bool isEnabled);

    void Awake() override;

private:
    static void Init();
    void OnInit();

    static inline bool s_Inited = false;
    static inline bool s_IsBlockEnabled = false;
    static inline engine::Ref<FOVPhysicalBlock> s_Instance;

    std::vector<engine::Ref<engine::BoxCollider>> m_BoxColliders;
    bool m_Collected = false;
};

}  // namespace dirudu
