/*
 * Builds two strings from the element's fixed numbers and unit sign and writes them once, on
 * start, to whichever of the two texts the template has set.
 */
#include "home/frame/system/TemperatureElement.h"

#include "engine/ui/Text.h"
#include "foundation/text/StringUtility.h"

namespace dirudu {

std::string TemperatureElement::GetTemperature() const { return std::to_string(m_CurrentT) + m_Symbol; }

std::string TemperatureElement::GetTemperatureRang() const {
    return StringUtility::Format("Min {0} Max {1}", std::to_string(m_MinT) + m_Symbol, std::to_string(m_MaxT) + m_Symbol);
}

void TemperatureElement::Start() {
    if (temperatureTxt) temperatureTxt->SetText(GetTemperature());
    if (temperatureRangTxt) temperatureRangTxt->SetText(GetTemperatureRang());
}

}  // namespace dirudu
