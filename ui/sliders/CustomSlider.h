#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIEvent.h"

namespace dirudu {

// A slider drawn as a filled image: its value is the image's fill amount, kept within
// minValue..maxValue. Without a fill image the value is kept by the slider alone.
class CustomSlider : public engine::Behaviour {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    engine::Ref<engine::Image> m_Fill;
    engine::UIEvent<float> onValueChanged;

    float value() const;
    // Set(value, true).
    void SetValue(float value) { Set(value, true); }
    // The fill amount takes the value clamped to minValue..maxValue; with sendCallback
    // onValueChanged hears the resulting fill amount.
    void Set(float value, bool sendCallback);
    // Set without the event.
    void SetFillValue(float value) { Set(value, false); }

private:
    float m_Value = 0.0f;
};

}  // namespace dirudu
