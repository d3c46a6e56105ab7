/*
 * Flips an on/off state by click or by call, fades the graphic to match and reports the result.
 * While active, a toggle is registered with its group, and the two call each other: Set notifies
 * the group, which switches the other members off through their own Set.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "engine/ui/events/PointerEventData.h"

namespace engine {

void Toggle::Set(bool value, bool sendCallback)
{
    if (m_IsOn == value)
        return;
    // Stored before the group is consulted, so that AnyTogglesOn no longer counts a toggle going
    // off, and members being switched off find this one on and stay off.
    m_IsOn = value;
    if (m_Group && m_Group->isActiveAndEnabled() && IsActive()) {
        // The last toggle on stays on unless the group allows switching off.
        if (m_IsOn || (!m_Group->AnyTogglesOn() && !m_Group->allowSwitchOff())) {
            m_IsOn = true;
            m_Group->NotifyToggleOn(Ref<Toggle>(this), sendCallback);
        }
    }
    PlayEffect(m_ToggleTransition == ToggleTransition::None);
    if (sendCallback)
        m_OnValueChanged.Invoke(m_IsOn);
}

void Toggle::SetGroup(const Ref<ToggleGroup>& value)
{
    SetToggleGroup(value, true);
    PlayEffect(true);
}

void Toggle::SetToggleGroup(const Ref<ToggleGroup>& newGroup, bool setMemberValue)
{
    // Leaving first also prevents a duplicate entry when OnEnable passes the current group again.
    if (m_Group)
        m_Group->UnregisterToggle(Ref<Toggle>(this));
    if (setMemberValue)
        m_Group = newGroup;
    if (newGroup && IsActive())
        newGroup->RegisterToggle(Ref<Toggle>(this));
    if (newGroup && m_IsOn && IsActive())
        newGroup->NotifyToggleOn(Ref<Toggle>(this));
}

void Toggle::SetGraphic(const Ref<Graphic>& value)
{
    m_Graphic = value;
    PlayEffect(true);
}

void Toggle::PlayEffect(bool instant)
{
    if (!m_Graphic)
        return;
    m_Graphic->CrossFadeAlpha(m_IsOn ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::InternalToggle()
{
    if (!IsActive() || !IsInteractable())
        return;
    SetIsOn(!m_IsOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left)
        return;
    InternalToggle();
}

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    SetToggleGroup(m_Group, false);
    PlayEffect(true);
}

void Toggle::OnDisable()
{
    // Unregisters but keeps m_Group, so OnEnable can join the same group again.
    SetToggleGroup(Ref<ToggleGroup>(), false);
    Selectable::OnDisable();
}

void Toggle::Start() { PlayEffect(true); }

} // namespace engine
