#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace dirudu {

// The frame rates of the last frameRange frames as a ring, with their average, highest and
// lowest values (slots not yet filled count as 0). A frame without unscaled time leaves the ring
// as it is. Main thread.
class FPSCounter : public engine::Behaviour {
public:
    int frameRange = 60;

    int AverageFPS() const { return m_AverageFPS; }
    int HighestFPS() const { return m_HighestFPS; }
    int LowestFPS() const { return m_LowestFPS; }
    const std::vector<int>& fpsBuffer() const { return m_FpsBuffer; }

    void Update() override;

private:
    void InitializeBuffer();
    void UpdateBuffer();
    void CalculateFPS();

    int m_AverageFPS = 0;
    int m_HighestFPS = 0;
    int m_LowestFPS = 0;
    std::vector<int> m_FpsBuffer;
    int m_FpsBufferIndex = 0;
};

}  // namespace dirudu
