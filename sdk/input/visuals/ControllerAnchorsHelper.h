#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "sdk/input/visuals/ControllerAnchorEnum.h"

namespace dirudu {

// The transforms of the input rig, set in the scene; reached as ZVInput::AnchorsHelper().
class ControllerAnchorsHelper : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> m_GazePoseTrackerAnchor;
    engine::Ref<engine::Transform> m_RightPoseTrackerAnchor;
    engine::Ref<engine::Transform> m_LeftPoseTrackerAnchor;
    engine::Ref<engine::Transform> m_RightModelAnchor;
    engine::Ref<engine::Transform> m_LeftModelAnchor;
    engine::Ref<engine::Transform> m_RightLaserAnchor;
    engine::Ref<engine::Transform> m_LeftLaserAnchor;

    // None for a value outside the enumeration.
    engine::Ref<engine::Transform> GetAnchor(ControllerAnchorEnum anchor) const;
};

}  // namespace dirudu
