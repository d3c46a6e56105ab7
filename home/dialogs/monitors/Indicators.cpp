#include "home/dialogs/monitors/Indicators.h"

namespace dirudu {

void AscendIndicator::OnUpdate() {
    if (!onGetCurrentValue) return;
    const float value = onGetCurrentValue();
    const bool inBand = m_Lower <= value && value < m_Upper;
    bool fire = false;
    if (inBand && m_LastValue < m_Lower) {
        ++m_Duration;
        fire = true;
    } else if (inBand && m_Lower <= m_LastValue && m_LastValue < m_Upper) {
        ++m_Duration;
        fire = m_Duration % PERIOD == 0;
    } else {
        m_Duration = 0;
    }
    m_LastValue = value;
    if (fire && onIndicate) onIndicate();
}

void DescendIndicator::OnUpdate() {
    if (!onGetCurrentValue) return;
    const float value = onGetCurrentValue();
    const bool inBand = m_Lower < value && value <= m_Upper;
    bool fire = false;
    if (inBand && m_LastValue > m_Upper) {
        ++m_Duration;
        fire = true;
    } else if (inBand && m_Lower < m_LastValue && m_LastValue <= m_Upper) {
        ++m_Duration;
        fire = m_Duration % PERIOD == 0;
    } else {
        m_Duration = 0;
    }
    m_LastValue = value;
    if (fire && onIndicate) onIndicate();
}

}  // namespace dirudu
