/*
 * Maps each ControllerAnchorEnum value to the transform held in the matching field, with no search
 * of the scene.
 */
#include "sdk/input/visuals/ControllerAnchorsHelper.h"

#include "engine/core/Transform.h"

namespace dirudu {

engine::Ref<engine::Transform> ControllerAnchorsHelper::GetAnchor(ControllerAnchorEnum anchor) const {
    switch (anchor) {
        case ControllerAnchorEnum::GazePoseTrackerAnchor: return m_GazePoseTrackerAnchor;
        case ControllerAnchorEnum::RightPoseTrackerAnchor: return m_RightPoseTrackerAnchor;
        case ControllerAnchorEnum::LeftPoseTrackerAnchor: return m_LeftPoseTrackerAnchor;
        case ControllerAnchorEnum::RightModelAnchor: return m_RightModelAnchor;
        case ControllerAnchorEnum::LeftModelAnchor: return m_LeftModelAnchor;
        case ControllerAnchorEnum::RightLaserAnchor: return m_RightLaserAnchor;
        case ControllerAnchorEnum::LeftLaserAnchor: return m_LeftLaserAnchor;
    }
    // Reached by a number cast from outside the enumeration. A field left unset also gives an
    // empty reference, so the result does not tell the two cases apart.
    return {};
}

}  // namespace dirudu
