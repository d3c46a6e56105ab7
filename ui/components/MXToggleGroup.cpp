/*
 * Keeps the member list and changes toggles only through their SetIsOn, so marks and events
 * follow. A click on a member first calls SetAllTogglesOff and then SetTogggleOn.
 */
#include "ui/components/MXToggleGroup.h"

#include <algorithm>

#include "ui/components/MXToggle.h"

namespace dirudu {

void MXToggleGroup::RegisterToggle(const engine::Ref<MXToggle>& toggle) {
    if (!toggle) return;
    // Makes a repeated registration harmless, for example when a toggle is given the same group
    // twice.
    if (std::find(m_AllToggles.begin(), m_AllToggles.end(), toggle) == m_AllToggles.end()) m_AllToggles.push_back(toggle);
}

void MXToggleGroup::UnRegisterToggle(const engine::Ref<MXToggle>& toggle) {
    if (!toggle) return;
    m_AllToggles.erase(std::remove(m_AllToggles.begin(), m_AllToggles.end(), toggle), m_AllToggles.end());
}

void MXToggleGroup::SetAllTogglesOff() {
    // A listener may change the members; go over the members as they were.
    const std::vector<engine::Ref<MXToggle>> members = m_AllToggles;
    // Members that are already off return early from SetIsOn and raise no event.
    for (const engine::Ref<MXToggle>& toggle : members)
        if (toggle) toggle->SetIsOn(false);
}

void MXToggleGroup::SetTogggleOn(const engine::Ref<MXToggle>& toggle) {
    if (!toggle) return;
    if (std::find(m_AllToggles.begin(), m_AllToggles.end(), toggle) != m_AllToggles.end()) toggle->SetIsOn(true);
}

}  // namespace dirudu
