#pragma once

#include <cstdint>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// A two-state follow-mode button: on asks the home centre for 0DoF, off for 3DoF. The state
// changes only when the home centre accepts, and follows the stored follow mode's changes. Main
// thread.
class WorldFollowModeToggle : public engine::Behaviour {
public:
    engine::Ref<engine::Image> m_TargetIcon;
    engine::Ref<engine::Sprite> m_ToggleOnSpr;
    engine::Ref<engine::Sprite> m_ToggleOffSpr;
    engine::Ref<engine::Text> m_ToggleOnTxt;
    engine::Ref<engine::Text> m_ToggleOffTxt;
    int m_ToggleOnMode = 2;
    int m_ToggleOffMode = 1;
    bool IsOn = false;

    void OnClick();
    void TurnOn();
    void TurnOff();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateUI();

    std::uint64_t m_SettingsToken = 0;
};

}  // namespace dirudu
