#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"

namespace dirudu {

// Leaves a panel where it is while it stays near the centre of view, carries it along with the
// camera rig's translation (not its turning), and pulls it back along the sphere around the rig
// once it has drifted more than 60° off the rig's forward.
class CameraConditionalFollow : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> cameraRoot;  // the parent of the head
    engine::Vector3 screenCenter;               // straight ahead of the head at `distance`
    float distance = 0.0f;                      // from the rig, taken at start
    float maxSpeed = 1.0f;
    float minSpeed = 0.1f;
    float minDistance = 0.2f;
    engine::Vector3 direction;  // the panel's offset from the rig
    bool isMoving = false;      // a pull back is running

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine MoveToCenter();
    float AngleOffRigForward() const;
};

}  // namespace dirudu
