/*
 * Keeps the last frameRange frame rates in a ring buffer and, with every sample, works out their
 * average, highest and lowest and writes them to the label.
 */
#include "devtools/debug/PerformanceView.h"

#include <algorithm>
#include <limits>

#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "foundation/text/StringUtility.h"

namespace dirudu {

namespace {

// Renders at the glasses' display rate whatever the update rate is.
constexpr int kRenderFPS = 60;

}  // namespace

void PerformanceView::Update() { Sample(engine::Time::unscaledDeltaTime()); }

void PerformanceView::Sample(float deltaSeconds) {
    if (frameRange < 1) frameRange = 1;
    // A changed range starts over with zeros, which count until overwritten: with a range of 10, a
    // first sample of 60 gives an average of 6 and a lowest of 0.
    if (fpsBuffer.size() != static_cast<std::size_t>(frameRange)) {
        fpsBuffer.assign(static_cast<std::size_t>(frameRange), 0);
        fpsBufferIndex = 0;
    }
    const float fps = deltaSeconds > 0.0f ? 1.0f / deltaSeconds : static_cast<float>(std::numeric_limits<int>::max());
    // Capping each entry at the largest int divided by the range keeps the average within int,
    // also for a zero frame time.
    fpsBuffer[static_cast<std::size_t>(fpsBufferIndex)] =
        static_cast<int>(std::min(fps, static_cast<float>(std::numeric_limits<int>::max() / frameRange)));
    fpsBufferIndex = (fpsBufferIndex + 1) % frameRange;
    int highest = 0;
    int lowest = std::numeric_limits<int>::max();
    long long sum = 0;
    for (int value : fpsBuffer) {
        highest = std::max(highest, value);
        lowest = std::min(lowest, value);
        sum += value;
    }
    m_HighestFPS = highest;
    m_LowestFPS = lowest;
    m_AverageFPS = static_cast<int>(sum / frameRange);
    if (m_PerformanceInfo)
        m_PerformanceInfo->SetText(StringUtility::Format(performanceTemplate, {m_AverageFPS, m_HighestFPS, m_LowestFPS, kRenderFPS}));
}

}  // namespace dirudu
