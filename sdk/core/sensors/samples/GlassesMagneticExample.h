#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Pose.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "sdk/core/sensors/ZVGlassesMagneticProvider.h"

namespace dirudu {

// The sample scene's magnetometer: the latest sample every frame, and the magnetometer's pose
// relative to the head logged once the session runs. The scene sets the label.
class GlassesMagneticExample : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_Lable;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    const engine::Pose& MagneticPose() const { return m_MagneticPose; }

private:
    engine::Routine ReadPose();

    std::unique_ptr<ZVGlassesMagneticProvider> m_ZVGlassesMagneticProvider;
    engine::Pose m_MagneticPose{{0, 0, 0}, {0, 0, 0, 0}};
};

}  // namespace dirudu
