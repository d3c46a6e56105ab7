#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "sdk/core/ZVEvent.h"

namespace dirudu {

// Switches the glasses' light-intensity reports on while enabled and shows each reported value
// in the label; the reports come on the library's thread and reach the label on the main thread.
class GlassesLightIntensityExample : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_IntensityLable;

    void OnEnable() override;
    void OnDisable() override;

private:
    ZVEvent<int>::Handler m_OnIntensity;
};

}  // namespace dirudu
