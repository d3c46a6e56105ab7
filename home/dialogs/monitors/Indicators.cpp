#include "home/dialogs/monitors/Indicators.h"

namespace dirudu {

namespace {

// One update of a band: a value that enters it fires at once, one that stays fires every period
// updates, any other starts the count again. Nothing happens without a value function.
template <class InBand, class Entered>
void Track(const std::function<float()>& read, const std::function<void()>& indicate, float& last,
           std::int32_t& duration, std::int32_t period, InBand inBand, Entered entered) {
    if (!read) return;
    const float value = read();
    bool fire = false;
    if (inBand(value) && entered(last)) {
        ++duration;
        fire = true;
    } else if (inBand(value) && inBand(last)) {
        ++duration;
        fire = duration % period == 0;
    } else {
        duration = 0;
    }
    last = value;
    if (fire && indicate) indicate();
}

}  // namespace

void AscendIndicator::OnUpdate() {
    Track(
        onGetCurrentValue, onIndicate, m_LastValue, m_Duration, PERIOD,
        [this](float value) { return m_Lower <= value && value < m_Upper; },
        [this](float last) { return last < m_Lower; });
}

void DescendIndicator::OnUpdate() {
    Track(
        onGetCurrentValue, onIndicate, m_LastValue, m_Duration, PERIOD,
        [this](float value) { return m_Lower < value && value <= m_Upper; },
        [this](float last) { return last > m_Upper; });
}

}  // namespace dirudu
