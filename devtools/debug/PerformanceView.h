#pragma once

#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// Frame-rate statistics over the last frameRange frames (a ring of whole frames per second):
// average, highest and lowest, shown in a label. Unfilled entries count as 0. Main thread.
class PerformanceView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_PerformanceInfo;
    int frameRange = 60;
    std::string performanceTemplate =
        "AverageUpdateFPS:{0} \n HighestUpdateFPS:{1} \n LowestUpdateFPS:{2} \n OptmiseRenderFPS:{3} \n";
    std::vector<int> fpsBuffer;
    int fpsBufferIndex = 0;

    int AverageFPS() const { return m_AverageFPS; }
    int HighestFPS() const { return m_HighestFPS; }
    int LowestFPS() const { return m_LowestFPS; }

    // One frame of unscaled length deltaSeconds.
    void Sample(float deltaSeconds);

    void Update() override;

private:
    int m_AverageFPS = 0;
    int m_HighestFPS = 0;
    int m_LowestFPS = 0;
};

}  // namespace dirudu
