/*
 * Holds one on/off state and funnels its changes through SetIsOn, which updates the marks and then
 * raises the event. A click either flips the state directly or, in a group, goes through the
 * group, which calls SetIsOn on its members. Start subscribes to the click and joins the preset
 * group; OnDestroy undoes both.
 */
#include "ui/components/MXToggle.h"

#include "engine/core/SceneObject.h"
#include "foundation/logging/ZVLogger.h"
#include "sdk/input/ARInteractiveItem.h"
#include "ui/components/MXToggleGroup.h"

namespace dirudu {

void MXToggle::Start() {
    m_Created = true;
    if (m_InteractiveItem) {
        engine::Ref<MXToggle> self(this);
        m_ClickToken = m_InteractiveItem->OnClick.Subscribe([self] {
            if (self) self->OnClick();
        });
        UpdateToggleState();
    } else {
        ZVLogger::Error("ARInteractiveItem is null !!");
    }
    // Passing the toggle its own group does the registration that a preset field has not done yet;
    // with no group it has no effect.
    SetToggleGroup(m_ToggleGroup);
}

void MXToggle::OnDestroy() {
    if (!m_Created) return;
    SetToggleGroup(nullptr);
    if (m_InteractiveItem && m_ClickToken != 0) m_InteractiveItem->OnClick.Unsubscribe(m_ClickToken);
    m_ClickToken = 0;
}

void MXToggle::SetIsOn(bool value) {
    if (value == m_IsOn) return;
    // Stored before the event is raised, so a listener that calls IsOn sees the new value.
    m_IsOn = value;
    UpdateToggleState();
    OnToggleValueChanged.Invoke(value);
}

void MXToggle::UpdateToggleState() {
    if (m_CheckOnMark) m_CheckOnMark->SetActive(m_IsOn);
    if (m_CheckOffMark) m_CheckOffMark->SetActive(!m_IsOn);
}

engine::EventToken MXToggle::AddListener(Listener callback) {
    if (!callback) return 0;
    const engine::EventToken token = OnToggleValueChanged.Subscribe(std::move(callback));
    m_Listeners.push_back(token);
    return token;
}

void MXToggle::RemoveListener(engine::EventToken token) {
    if (token == 0) return;
    OnToggleValueChanged.Unsubscribe(token);
    std::erase(m_Listeners, token);
}

void MXToggle::RemoveAllListeners() {
    // Drops only what AddListener recorded; handlers subscribed directly to the event stay.
    for (engine::EventToken token : m_Listeners) OnToggleValueChanged.Unsubscribe(token);
    m_Listeners.clear();
}

void MXToggle::SetToggleGroup(const engine::Ref<MXToggleGroup>& group) {
    engine::Ref<MXToggle> self(this);
    if (group)
        group->RegisterToggle(self);
    else if (m_ToggleGroup)
        m_ToggleGroup->UnRegisterToggle(self);
    m_ToggleGroup = group;
}

void MXToggle::OnClick() {
    if (!m_ToggleGroup) {
        SetIsOn(!m_IsOn);
        return;
    }
    if (m_IsOn) return;
    // Off comes before on. With A on and a click on B, A raises false and then B raises true; B is
    // already off during the first pass, so it raises nothing there.
    m_ToggleGroup->SetAllTogglesOff();
    m_ToggleGroup->SetTogggleOn(engine::Ref<MXToggle>(this));
}

}  // namespace dirudu
