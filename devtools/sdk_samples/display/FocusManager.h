#pragma once

#include <chrono>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace dirudu {

class FocusItem;

// Gaze focus: the item the head looks at (within 100 m) is highlighted, and the stereo focus
// plane moves to whatever it looks at. Every hundredth frame, and every frame of 20 ms or more,
// the frame's time goes to the log.
class FocusManager : public engine::Behaviour {
public:
    static constexpr float MaxDistance = 100.0f;

    void Start() override;
    void Update() override;

    engine::Ref<FocusItem> currentFocusItem() const { return m_CurrentFocusItem; }
    const engine::Vector3& focusPosition() const { return m_FocusPosition; }

private:
    engine::Ref<engine::Transform> m_HeadTransfrom;
    engine::Vector3 m_FocusPosition;
    engine::RaycastHit hitResult;
    engine::Ref<FocusItem> m_CurrentFocusItem;
    std::chrono::steady_clock::time_point stopwatch = std::chrono::steady_clock::now();
};

}  // namespace dirudu
