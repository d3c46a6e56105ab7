/*
 * Holds the registered toggles and enforces that one at most is on. A toggle going on calls
 * NotifyToggleOn, which switches the others off, while EnsureValidState repairs the whole list
 * when the group starts or is enabled. Registration order matters, because the first match wins.
 */
#include "engine/ui/controls/ToggleGroup.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/ui/controls/Toggle.h"

namespace engine {

void ToggleGroup::NotifyToggleOn(const Ref<Toggle>& toggle, bool sendCallback)
{
    if (!toggle || std::find(m_Toggles.begin(), m_Toggles.end(), toggle) == m_Toggles.end()) {
        Debug::LogError("Toggle " + (toggle ? toggle->name() : std::string("null")) + " is not part of ToggleGroup " +
                        name());
        return;
    }
    // Iterates over a copy, since a listener run by SetIsOn may register or unregister toggles and
    // invalidate the iterators.
    auto toggles = m_Toggles;
    for (const auto& t : toggles) {
        if (!t || t == toggle)
            continue;
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::RegisterToggle(const Ref<Toggle>& toggle)
{
    if (toggle && std::find(m_Toggles.begin(), m_Toggles.end(), toggle) == m_Toggles.end())
        m_Toggles.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(const Ref<Toggle>& toggle)
{
    // Empty references are dropped along the way.
    std::erase_if(m_Toggles, [&](const Ref<Toggle>& t) { return !t || t == toggle; });
}

void ToggleGroup::EnsureValidState()
{
    std::erase_if(m_Toggles, [](const Ref<Toggle>& t) { return !t; });
    if (!m_AllowSwitchOff && !AnyTogglesOn() && !m_Toggles.empty()) {
        m_Toggles.front()->SetIsOn(true);
        // Set skips the group while it or the toggle is inactive, so the notification is made here
        // as well.
        NotifyToggleOn(m_Toggles.front());
    }
    auto on = ActiveToggles();
    // With the second and third of three members on, the second stays on and the third goes off.
    if (on.size() > 1) {
        Ref<Toggle> first = GetFirstActiveToggle();
        for (const auto& t : on)
            if (t != first)
                t->SetIsOn(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const
{
    return std::any_of(m_Toggles.begin(), m_Toggles.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Ref<Toggle>> ToggleGroup::ActiveToggles() const
{
    std::vector<Ref<Toggle>> on;
    for (const auto& t : m_Toggles)
        if (t && t->isOn())
            on.push_back(t);
    return on;
}

Ref<Toggle> ToggleGroup::GetFirstActiveToggle() const
{
    for (const auto& t : m_Toggles)
        if (t && t->isOn())
            return t;
    return Ref<Toggle>();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback)
{
    const bool old = m_AllowSwitchOff;
    // Without this, the last toggle going off would find none on and switch itself back on in
    // Toggle::Set. The old setting returns after the loop.
    m_AllowSwitchOff = true;
    auto toggles = m_Toggles;
    for (const auto& t : toggles) {
        if (!t)
            continue;
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    m_AllowSwitchOff = old;
}

void ToggleGroup::Start() { EnsureValidState(); }
void ToggleGroup::OnEnable() { EnsureValidState(); }

} // namespace engine
