#pragma once

#include <cstdint>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/controls/SpriteState.h"

namespace dirudu {

class ARInteractiveItem;
class SharedSettings;
class SlamModeOptionList;

// The home panel of the engine-drawn phone screen, around its on-screen controller: snapshot,
// zoom (magnifier) switch, window recall, tracking-mode list, brightness slider, a tip panel and
// a hidden developer entry (six clicks on the logo while the debug view is allowed). The list
// follows the shared "FollowMode"; choosing a mode asks the home centre. Objects are set in the
// scene before the component starts. Main thread.
class HomeVirtualController : public engine::Behaviour {
public:
    static constexpr int MIN_BIGHTNESS_VALUE = 0;
    static constexpr int MAX_BIGHTNESS_VALUE = 7;
    static constexpr int DebugClicksToUnlock = 6;
    static constexpr const char* TrackingClickEvent = "vezaruvuzer_controller_tracking_click";
    static constexpr const char* ModeChangeParam = "mode_change";

    engine::Ref<engine::Button> m_SnapshotBtn;
    engine::Ref<engine::Button> m_ZoomBtn;
    engine::Ref<engine::Button> m_CollectBtn;
    engine::Ref<engine::Button> m_TipBtn;
    engine::Ref<engine::Sprite> m_ZoomEnableStateNormal;
    engine::SpriteState m_ZoomEnableState;
    engine::Ref<engine::Sprite> m_ZoomDisableStateNormal;
    engine::SpriteState m_ZoomDisableState;
    engine::Ref<engine::SceneObject> m_TipPanel;
    engine::Ref<SlamModeOptionList> m_SlamModeOptionList;
    std::vector<engine::Ref<engine::SceneObject>> m_ExtraUIObjs;
    engine::Ref<engine::SceneObject> m_NormalBtnsMask;
    engine::Ref<ARInteractiveItem> m_DebugItem;
    engine::Ref<engine::Transform> m_LogoPosCommon;

    bool ConfigInited() const { return m_ConfigInited; }
    bool IsZoomEnabled() const { return m_IsZoomEnabled; }
    int DebugItemClickCount() const { return debugItemClickCount; }

    // Called by the tutorial and the live-television module.
    void SwitchNormalBtnsMask(bool flag);
    // Bound to the brightness slider: the glasses' brightness, truncated and clamped to 0..7.
    void OnBrightnessSliderValueChanged(float value);
    // Bound to the close-all control: asks, head-locked, whether to close every window.
    void ShowCloseAllMenu();
    void HideCloseAllMenu();

    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void WireButtons();
    void InitConfig();
    void OnThemeChanged();
    void OnZoomClick();
    void OnSnapshotClick();
    void OnCollectClick();
    bool OnSlamModeChosen(int index);
    void OnTipClick();
    void OnDebugItemClick();

    bool m_ConfigInited = false;
    bool m_HasPaused = false;
    bool m_IsZoomEnabled = false;
    int debugItemClickCount = 0;
    std::uint64_t m_ThemeToken = 0;
    std::uint64_t m_SettingsToken = 0;
    engine::Ref<SharedSettings> m_SharedSettings;
};

}  // namespace dirudu
