/*
 * Stores a clamped value and passes it to the fill image, if any, before listeners hear it.
 */
#include "ui/sliders/CustomSlider.h"

#include <algorithm>

#include "engine/ui/Image.h"

namespace dirudu {

float CustomSlider::value() const { return m_Fill ? m_Fill->fillAmount() : m_Value; }

void CustomSlider::Set(float value, bool sendCallback) {
    // std::clamp needs low <= high; a maxValue below minValue therefore yields minValue.
    m_Value = std::clamp(value, minValue, std::max(minValue, maxValue));
    if (m_Fill) m_Fill->SetFillAmount(m_Value);
    if (sendCallback) onValueChanged.Invoke(this->value());
}

}  // namespace dirudu
