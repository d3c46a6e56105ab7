/*
 * Shows the counter's three rates without formatting numbers each frame: the hundred possible
 * texts are made on first use, and Update looks them up by clamped rate. Awake finds the counter,
 * and without one Update does nothing.
 */
#include "sdk/core/profiler/FPSDisplay.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "sdk/core/profiler/FPSCounter.h"

namespace dirudu {

namespace {

const std::array<std::string, 100>& StringsFrom00To99() {
    static const std::array<std::string, 100> strings = [] {
        std::array<std::string, 100> made;
        // 7 gives '0' then '7', so the index equals the number shown.
        for (int i = 0; i < 100; ++i) made[i] = std::string{static_cast<char>('0' + i / 10), static_cast<char>('0' + i % 10)};
        return made;
    }();
    return strings;
}

}  // namespace

const std::string& FPSDisplay::TextOf(int fps) { return StringsFrom00To99()[std::clamp(fps, 0, 99)]; }

void FPSDisplay::Awake() { m_FpsCounter = GetComponent<FPSCounter>(); }

void FPSDisplay::Update() {
    if (!m_FpsCounter) return;
    if (highestFPSLabel) highestFPSLabel->SetText(TextOf(m_FpsCounter->HighestFPS()));
    if (averageFPSLabel) averageFPSLabel->SetText(TextOf(m_FpsCounter->AverageFPS()));
    if (lowestFPSLabel) lowestFPSLabel->SetText(TextOf(m_FpsCounter->LowestFPS()));
}

}  // namespace dirudu
