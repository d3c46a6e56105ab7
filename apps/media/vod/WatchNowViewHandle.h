#pragma once

#include <functional>
#include <memory>

#include "apps/media/data/LiveRecords.h"
#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "tween/Tween.h"

namespace dirudu {

class FocusTrigger;
class LiveInfoProxy;
class MXTweenButton;
class WatchNowScrollView;

// The watch-now tab: asks for the recommended films of a channel type, lays them out on the wall
// and, 1.2 s after they arrive, on the helix; a shake of the phone (3 g) or the shake button
// switches between the CONtv and Bloody films, at most once every 2.3 s. Main thread.
class WatchNowViewHandle : public engine::Behaviour {
public:
    static constexpr float HelixDelay = 1.2f;
    static constexpr int WallWidth = 12;
    static constexpr int WallHeight = 4;

    engine::Ref<WatchNowScrollView> helixScrollView;
    engine::Ref<MXTweenButton> m_ShakeBtn;
    engine::Ref<engine::SceneObject> m_ShakeTips;
    engine::Ref<FocusTrigger> m_Inter;
    float ShakeDectionThreshold = 3.0f;
    float MinShakeInterval = 2.3f;

    ~WatchNowViewHandle() override;

    // The main window's start of the tab; `action` runs whenever a list arrives for it.
    void InitHandle(VodChannelType type, std::function<void()> action);
    void Init();
    void Refresh();
    void RefreshHandle(VodChannelType type);
    void OnShakeBtn();
    void OnHover();
    void OnOut();
    void ToggleScrollViewDisplayMode();

    VodChannelType type() const { return m_Type; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    static std::shared_ptr<LiveInfoProxy> Proxy();
    // True, with the time kept, when the last switch is at least MinShakeInterval ago.
    bool TakeSwitch();
    void Switch();

    float sqrShakeDectionThreshold = 9.0f;
    // Real time of the last switch.
    float timeSinceLastShake = 0.0f;
    VodChannelType m_Type = VodChannelType::CONtv;
    std::function<void()> m_Action;
    tween::Tween m_HelixDelay;
    bool m_Awake = false;
};

}  // namespace dirudu
