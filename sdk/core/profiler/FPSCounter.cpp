#include "sdk/core/profiler/FPSCounter.h"

#include <algorithm>
#include <climits>

#include "engine/time/Time.h"

namespace dirudu {

void FPSCounter::Update() {
    if (m_FpsBuffer.empty() || static_cast<int>(m_FpsBuffer.size()) != frameRange) InitializeBuffer();
    UpdateBuffer();
    CalculateFPS();
}

void FPSCounter::InitializeBuffer() {
    if (frameRange <= 0) frameRange = 1;
    m_FpsBuffer.assign(static_cast<std::size_t>(frameRange), 0);
    m_FpsBufferIndex = 0;
}

void FPSCounter::UpdateBuffer() {
    const float step = engine::Time::unscaledDeltaTime();
    // 1 / 0 has no whole part: such a frame counts for nothing.
    if (step <= 0.0f) return;
    const double rate = 1.0 / step;
    m_FpsBuffer[m_FpsBufferIndex] = rate >= INT_MAX ? INT_MAX : static_cast<int>(rate);
    if (++m_FpsBufferIndex >= frameRange) m_FpsBufferIndex = 0;
}

void FPSCounter::CalculateFPS() {
    long long sum = 0;
    int highest = 0;
    int lowest = INT_MAX;
    for (int fps : m_FpsBuffer) {
        sum += fps;
        highest = std::max(highest, fps);
        lowest = std::min(lowest, fps);
    }
    m_AverageFPS = static_cast<int>(sum / frameRange);
    m_HighestFPS = highest;
    m_LowestFPS = lowest;
}

}  // namespace dirudu
