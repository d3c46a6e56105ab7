#pragma once

#include "engine/ui/UIEvent.h"
#include "engine/ui/controls/Selectable.h"

namespace engine {

class ToggleGroup;

// An on/off switch flipped by a click. In a group at most one member is on (and, unless the
// group allows switching off, one always is). Its graphic (the check mark) fades in and out.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    enum class ToggleTransition { None = 0, Fade = 1 };
    using ToggleEvent = UIEvent<bool>;

    bool isOn() const { return m_IsOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    const Ref<ToggleGroup>& group() const { return m_Group; }
    void SetGroup(const Ref<ToggleGroup>& value);
    ToggleTransition toggleTransition() const { return m_ToggleTransition; }
    void SetToggleTransition(ToggleTransition value) { m_ToggleTransition = value; }
    const Ref<Graphic>& graphic() const { return m_Graphic; }
    void SetGraphic(const Ref<Graphic>& value);
    ToggleEvent& onValueChanged() { return m_OnValueChanged; }

    void OnPointerClick(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    friend class ToggleGroup;

    void Set(bool value, bool sendCallback);
    void SetToggleGroup(const Ref<ToggleGroup>& newGroup, bool setMemberValue);
    void PlayEffect(bool instant);
    void InternalToggle();

    bool m_IsOn = false;
    Ref<ToggleGroup> m_Group;
    ToggleTransition m_ToggleTransition = ToggleTransition::Fade;
    Ref<Graphic> m_Graphic;
    ToggleEvent m_OnValueChanged;
};

} // namespace engine
