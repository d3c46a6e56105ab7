#pragma once

#include <cstddef>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIEvent.h"

namespace dirudu {

// Shows the settings: the glasses brightness on a slider, written back when the slider moves.
class TestDataExchange : public engine::Behaviour {
public:
    static constexpr std::size_t kMaxTextLength = 1000;

    engine::Ref<engine::Text> m_Text;
    engine::Ref<engine::Slider> m_BrightnessSlider;

    // Writes the slider's value, rounded half to even, as the glasses brightness.
    void OnSliderChanged(float value);
    // Appends str and a line feed to the text, keeping its last kMaxTextLength characters.
    void AppendText(const std::string& str);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::EventToken m_SliderToken = 0;
};

}  // namespace dirudu
