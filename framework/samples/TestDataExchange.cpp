#include "framework/samples/TestDataExchange.h"

#include "engine/math/Mathf.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Utf8.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/settings/GlassesSettings.h"
#include "framework/settings/SettingsManager.h"

namespace dirudu {

void TestDataExchange::Start() {
    if (auto manager = SettingsManager::Instance()) manager->Init();
    const int brightness = GlassesSettings::Brightness();
    if (m_BrightnessSlider) {
        // Showing the current value is no request to change it.
        m_BrightnessSlider->SetValueWithoutNotify(static_cast<float>(brightness));
        m_SliderToken = m_BrightnessSlider->onValueChanged().AddListener([this](float value) { OnSliderChanged(value); });
    }
    ZVLogger::Info("initial brightness = " + std::to_string(brightness));
}

void TestDataExchange::OnDestroy() {
    if (m_BrightnessSlider && m_SliderToken != 0) m_BrightnessSlider->onValueChanged().RemoveListener(m_SliderToken);
}

void TestDataExchange::OnSliderChanged(float value) { GlassesSettings::SetBrightness(engine::Mathf::RoundToInt(value)); }

void TestDataExchange::AppendText(const std::string& str) {
    if (!m_Text) return;
    std::string text = m_Text->text() + str + "\n";
    // Counted in characters, so a cut never splits one.
    const std::u32string characters = engine::utf8::Decode(text);
    if (characters.size() > kMaxTextLength)
        text = engine::utf8::Encode(std::u32string_view(characters).substr(characters.size() - kMaxTextLength));
    m_Text->SetText(text);
}

}  // namespace dirudu
