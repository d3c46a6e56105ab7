#pragma once

#include <array>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class FPSCounter;

// Writes the FPSCounter of its object into three labels every frame, two digits each ("07"; rates
// above 99 read 99). Main thread.
class FPSDisplay : public engine::Behaviour {
public:
    engine::Ref<engine::Text> highestFPSLabel;
    engine::Ref<engine::Text> averageFPSLabel;
    engine::Ref<engine::Text> lowestFPSLabel;

    // The text a rate shows as.
    static const std::string& TextOf(int fps);

    void Awake() override;
    void Update() override;

private:
    engine::Ref<FPSCounter> m_FpsCounter;
};

}  // namespace dirudu
