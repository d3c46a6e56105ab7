#pragma once

#include <vector>

#include "engine/ui/UIBehaviour.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on; without allowSwitchOff the on toggle cannot be
// switched off by a click and the first member is switched on when none is.
class ToggleGroup : public UIBehaviour {
public:
    bool allowSwitchOff() const { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool value) { m_AllowSwitchOff = value; }

    void NotifyToggleOn(const Ref<Toggle>& toggle, bool sendCallback = true);
    void RegisterToggle(const Ref<Toggle>& toggle);
    void UnregisterToggle(const Ref<Toggle>& toggle);
    void EnsureValidState();
    bool AnyTogglesOn() const;
    std::vector<Ref<Toggle>> ActiveToggles() const;
    Ref<Toggle> GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);

    void Start() override;
    void OnEnable() override;

private:
    bool m_AllowSwitchOff = false;
    std::vector<Ref<Toggle>> m_Toggles;
};

} // namespace engine
