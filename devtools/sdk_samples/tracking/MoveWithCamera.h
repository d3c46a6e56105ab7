#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// Keeps the object rigidly in front of the head, at the distance it had when it started.
class MoveWithCamera : public engine::Behaviour {
public:
    // The head to follow; the session's centre anchor (or the main camera) when not set.
    engine::Ref<engine::Transform> m_CenterCamera;
    float originDistance = 0.0f;

    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Transform> Camera() const;
};

}  // namespace dirudu
