#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace dirudu {

// A scale-in effect: each time it is enabled its targets grow from half to full size.
class DisplayScale : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> m_Tragets;
    engine::Vector3 m_OrgScale = engine::Vector3(0.5f, 0.5f, 0.5f);
    engine::Vector3 m_EndScale = engine::Vector3(1.0f, 1.0f, 1.0f);
    float m_DoDuration = 0.5f;

protected:
    void OnEnable() override;
};

}  // namespace dirudu
