#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace dirudu::gallery {

// An invisible anchor of the album carousel: the pose, width and alpha an album cell takes at
// one place relative to the album in front (0; -1 before it, 1 after it).
class GallleryMotionNode : public engine::Behaviour {
public:
    static constexpr float MOTION_DURATION = 0.6f;

    int nodeID = 0;
    float nodeAlpha = 1.0f;
    engine::Ref<engine::RectTransform> nodeRectTransform;
    float nodeWidth = 0.0f;
    engine::Vector3 nodeLocalPosition;
    engine::Vector3 nodeLocalEulerAngles;

    // Registers the id in the owner's list and reads the node's pose and width.
    void Init(std::vector<int>& nodeIds);
    // Adds the id once; a second node of the same id is logged as an error.
    static void RegisterNodeID(std::vector<int>& nodeIds, int id);

    void Awake() override;
};

}  // namespace dirudu::gallery
