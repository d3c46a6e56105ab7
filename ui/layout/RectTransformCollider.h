#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// Keeps its box collider's width and height at its rectangle's, every frame or only the first.
class RectTransformCollider : public engine::Behaviour {
public:
    bool forceColliderWidth = true;
    bool forceColliderHeight = true;
    bool updateOnlyOnce = false;

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::RectTransform> m_RectTransform;
    engine::Ref<engine::BoxCollider> m_Collider;
    bool m_HasUpdated = false;
};

}  // namespace dirudu
