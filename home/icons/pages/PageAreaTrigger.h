#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// The invisible box over the pages: isTrigger holds from a trigger press that began with the
// laser on the box until the button is released or the laser leaves the box. Any collider on the
// box's layer within 10 m of the laser counts. Main thread.
class PageAreaTrigger : public engine::Behaviour {
public:
    static constexpr float RAY_LENGTH = 10.0f;

    static engine::Ref<PageAreaTrigger> Create(float w, float h, const engine::Ref<engine::Transform>& root);

    bool isTrigger = false;

    void Update() override;

private:
    void RayTest();

    engine::Ref<engine::Transform> m_InputTran;
    bool m_PressDownAtThis = false;
};

}  // namespace dirudu
