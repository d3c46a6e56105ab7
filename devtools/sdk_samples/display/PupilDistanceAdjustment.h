#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"

namespace dirudu {

// A slider moves the two eye cameras apart or together (0.05 to 0.075 m) about their midpoint,
// along the line between them; the text shows the distance.
class PupilDistanceAdjustment : public engine::Behaviour {
public:
    static constexpr float MinDistance = 0.05f;
    static constexpr float MaxDistance = 0.075f;

    engine::Ref<engine::Text> m_Value;
    engine::Ref<engine::Slider> m_DistanceAdjSlider;
    engine::Ref<engine::Toggle> m_NativeToggle;

    void Start() override;
    void OnValueChange(float val);

    bool ready() const { return m_Ready; }

private:
    engine::Routine SetUp();

    engine::Ref<engine::Transform> leftCamera;
    engine::Ref<engine::Transform> rightCamera;
    engine::Vector3 centerPose;
    engine::Vector3 forward;
    bool m_Ready = false;
};

}  // namespace dirudu
