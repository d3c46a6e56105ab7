#pragma once

#include <cstdint>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/settings/SettingChangedEventArgs.h"

namespace dirudu {

class RowToggleGroupUI;

// The follow-mode row: three toggles (6DoF, 3DoF, 0DoF) and a hint. Switching a toggle on asks
// the home centre for that tracking mode; the toggles show the stored follow mode and follow its
// changes. A refused change puts the toggles back to the mode in force. The 6DoF toggle shows only
// on glasses that track in 6DoF. Main thread.
class WorldFollowModeToggleV2 : public engine::Behaviour {
public:
    // The follow modes, as the home centre's tracking modes number them.
    static constexpr int TRACKING_6DOF = 0;
    static constexpr int TRACKING_3DOF = 1;
    static constexpr int TRACKING_0DOF = 2;

    engine::Ref<RowToggleGroupUI> m_ToggleGroupUI;
    engine::Ref<engine::Toggle> m_6dofToggle;
    engine::Ref<engine::Toggle> m_3dofToggle;
    engine::Ref<engine::Toggle> m_0dofToggle;
    engine::Ref<engine::Text> m_ToggleModeTxt;

    // The hint's localisation key of a mode; empty for a value outside 0..2.
    static const char* HintKey(int mode);

    void Init();
    void Start() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateUI();
    // Switches the mode's toggle on without asking for the mode again; false for another value.
    bool ShowMode(int mode);
    void UpdateToggleModeText(int mode);
    void OnHoverGroupHoverOut();
    void OnHoverToggle(const engine::Ref<engine::Toggle>& toggle);
    void OnToggle(int mode, bool isOn);
    engine::Ref<engine::Toggle> ToggleOf(int mode) const;
    static bool Supports6Dof();

    std::uint64_t m_SettingsToken = 0;
};

}  // namespace dirudu
