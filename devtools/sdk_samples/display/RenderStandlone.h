#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class ZVRenderer;

// Runs the SDK's stereo renderer on two cameras of the scene's own instead of the rig's.
class RenderStandlone : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> left;
    engine::Ref<engine::Camera> right;

    void Start() override;

    engine::Ref<ZVRenderer> renderer() const { return m_ZVRenderer; }

private:
    engine::Ref<ZVRenderer> m_ZVRenderer;
};

}  // namespace dirudu
