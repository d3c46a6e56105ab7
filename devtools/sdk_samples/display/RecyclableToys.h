#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "sdk/input/grab/ZVGrabbableObject.h"

namespace dirudu {

// A grabbable toy that, once it falls below m_MinPositionY, comes back to where it started, at rest.
class RecyclableToys : public ZVGrabbableObject {
public:
    float m_MinPositionY = -1.8f;

    void Start() override;
    void Update() override;

    void RecycleSelf();

private:
    engine::Vector3 m_OriginPos;
    engine::Quaternion m_OriginRot;
};

}  // namespace dirudu
