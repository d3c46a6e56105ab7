#pragma once

#include <cstdint>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// A tester's page of the share encoder: dimension, frame rate, minimum frame rate, bitrate and
// minimum bitrate; the minimum never passes the maximum. Nothing changes without a share engine.
class AgoraConfigurationTest : public engine::Behaviour {
public:
    static constexpr int m_MaxBitrate = 5000;

    engine::Ref<engine::Dropdown> m_ScreenSizeDrop, m_FrameRateRrop, m_MinFrameRateDrop;
    engine::Ref<engine::Slider> m_BitrateSlider, m_MinBitrateSlider;
    engine::Ref<engine::Text> m_ScreenSizeText, m_BitrateText, m_MinBitrateText;

    void OnScreenSizeChange(int index);
    void OnFrameRateValueChange(int index);
    void OnMinFrameDropValueChange(int index);
    void OnBitrateValueChange(float v);
    void OnMinBitrateValueChange(float v);

protected:
    void Start() override;

private:
    int m_FrameDropValue = 0;
    int m_BitrateSliderValue = 0;
};

// A tester's page of one channel user's statistics, refreshed three times a second.
class AgoraNetParameterUITest : public engine::Behaviour {
public:
    static constexpr float kRefreshSeconds = 0.3f;
    static inline AgoraNetParameterUITest* Instance = nullptr;

    engine::Ref<engine::Text> Text;
    std::uint32_t mUid = 0;

    void ShowUid(std::uint32_t uid) { mUid = uid; }
    // The text for the user shown now.
    void Refresh();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    float m_SinceRefresh = 0;
};

}  // namespace dirudu
