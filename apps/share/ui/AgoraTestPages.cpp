#include "apps/share/ui/AgoraTestPages.h"

#include <algorithm>
#include <string>

#include "apps/share/engine/AgoraEngine.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Slider.h"
#include "foundation/text/StringUtility.h"

namespace dirudu {

namespace {

// The number an option of a rate list names; -1 for none.
int OptionNumber(const engine::Ref<engine::Dropdown>& drop) {
    if (!drop || drop->value() < 0 || drop->value() >= static_cast<int>(drop->options().size())) return -1;
    try {
        return std::stoi(drop->options()[static_cast<std::size_t>(drop->value())].text);
    } catch (const std::exception&) {
        return -1;
    }
}

void Show(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void AgoraConfigurationTest::Start() {
    engine::Ref<AgoraConfigurationTest> self(this);
    if (m_ScreenSizeDrop) {
        m_ScreenSizeDrop->ClearOptions();
        m_ScreenSizeDrop->AddOptions(std::vector<std::string>{"0", "1", "2", "3", "4"});
        m_ScreenSizeDrop->onValueChanged().AddListener([self](int index) {
            if (self) self->OnScreenSizeChange(index);
        });
        m_ScreenSizeDrop->SetValueWithoutNotify(2);
    }
    if (m_FrameRateRrop) {
        m_FrameRateRrop->ClearOptions();
        m_FrameRateRrop->AddOptions(std::vector<std::string>{"10", "15", "24", "30"});
        m_FrameRateRrop->onValueChanged().AddListener([self](int index) {
            if (self) self->OnFrameRateValueChange(index);
        });
    }
    if (m_MinFrameRateDrop) {
        m_MinFrameRateDrop->ClearOptions();
        m_MinFrameRateDrop->AddOptions(std::vector<std::string>{"-1", "10", "15", "24", "30"});
        m_MinFrameRateDrop->SetValueWithoutNotify(0);
        m_MinFrameRateDrop->onValueChanged().AddListener([self](int index) {
            if (self) self->OnMinFrameDropValueChange(index);
        });
    }
    if (m_BitrateSlider)
        m_BitrateSlider->onValueChanged().AddListener([self](float v) {
            if (self) self->OnBitrateValueChange(v);
        });
    if (m_MinBitrateSlider)
        m_MinBitrateSlider->onValueChanged().AddListener([self](float v) {
            if (self) self->OnMinBitrateValueChange(v);
        });
}

void AgoraConfigurationTest::OnScreenSizeChange(int index) {
    const engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    if (!share) return;
    Show(m_ScreenSizeText, share->SetDimension(index).value_or(std::string()));
}

void AgoraConfigurationTest::OnFrameRateValueChange(int index) {
    const engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    if (!share) return;
    m_FrameDropValue = index;
    if (const int rate = OptionNumber(m_FrameRateRrop); rate != share->FrameRate()) share->SetFrameRate(rate);
    // The minimum list holds the same rate one place further on.
    if (m_MinFrameRateDrop && m_MinFrameRateDrop->value() > index + 1) {
        m_MinFrameRateDrop->SetValueWithoutNotify(index + 1);
        if (const int minimum = OptionNumber(m_MinFrameRateDrop); minimum != share->MinFrameRate()) share->SetMinFrameRate(minimum);
    }
}

void AgoraConfigurationTest::OnMinFrameDropValueChange(int index) {
    const engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    if (!share || !m_MinFrameRateDrop) return;
    m_MinFrameRateDrop->SetValueWithoutNotify(std::min(m_FrameDropValue + 1, index));
    if (const int minimum = OptionNumber(m_MinFrameRateDrop); minimum != share->MinFrameRate()) share->SetMinFrameRate(minimum);
}

void AgoraConfigurationTest::OnBitrateValueChange(float v) {
    const engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    if (!share) return;
    m_BitrateSliderValue = v == 0 ? -1 : static_cast<int>(m_MaxBitrate * v);
    if (m_BitrateSliderValue != share->Bitrate()) share->SetBitrate(m_BitrateSliderValue);
    if (m_MinBitrateSlider && v < m_MinBitrateSlider->value()) {
        m_MinBitrateSlider->SetValueWithoutNotify(v);
        if (m_BitrateSliderValue != share->MinBitrate()) share->SetMinBitrate(m_BitrateSliderValue);
        Show(m_MinBitrateText, std::to_string(m_BitrateSliderValue));
    }
    Show(m_BitrateText, std::to_string(m_BitrateSliderValue));
}

void AgoraConfigurationTest::OnMinBitrateValueChange(float v) {
    const engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    if (!share) return;
    if (m_BitrateSlider && m_MinBitrateSlider && v > m_BitrateSlider->value()) {
        m_MinBitrateSlider->SetValue(m_BitrateSlider->value());
        return;
    }
    const int minimum = static_cast<int>(m_MaxBitrate * v);
    Show(m_MinBitrateText, std::to_string(minimum));
    if (minimum != share->MinBitrate()) share->SetMinBitrate(minimum);
}

void AgoraNetParameterUITest::Awake() { Instance = this; }

void AgoraNetParameterUITest::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void AgoraNetParameterUITest::Update() {
    m_SinceRefresh += engine::Time::deltaTime();
    if (m_SinceRefresh < kRefreshSeconds) return;
    m_SinceRefresh = 0;
    Refresh();
}

void AgoraNetParameterUITest::Refresh() {
    const engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    if (!share || !Text) return;
    const AgoraUserDataExtPtr record = share->GetUserDataExt(mUid);
    Text->SetText(record ? record->ToString() : "Not exist for Uid: " + std::to_string(mUid));
}

}  // namespace dirudu
