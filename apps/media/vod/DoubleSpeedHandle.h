#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "tween/Tween.h"

namespace dirudu {

class ARInteractiveItem;
class BtnHandleView;
class LiveMediaPlayer;

// The film window's playback-speed panel: five buttons for 0.5, 0.75, 1, 1.5 and 2 times, the
// chosen one in the selected look; 1× when the panel starts. Main thread.
class DoubleSpeedHandle : public engine::Behaviour {
public:
    static constexpr float kRates[] = {0.5f, 0.75f, 1.0f, 1.5f, 2.0f};
    static constexpr int kStartButton = 2;

    void Click0Btn() { Choose(0); }
    void Click1Btn() { Choose(1); }
    void Click2Btn() { Choose(2); }
    void Click3Btn() { Choose(3); }
    void Click4Btn() { Choose(4); }
    void SetShow(bool isShow);
    bool GetShowState() const { return m_IsShow; }
    // The player is set and has its playback control.
    bool GetMediaPlayState() const;

    std::vector<engine::Ref<BtnHandleView>> m_BtnHandleViewList;
    engine::Ref<LiveMediaPlayer> m_MediaPlayer;

protected:
    void Start() override;

private:
    void Choose(int button);

    bool m_IsShow = false;
};

// The speed button area: on hover its highlight shows and the speed buttons pop out (scaled to one
// in 0.3 s, out-cubic); on leave they go back.
class DoubleSpeedBtnView : public engine::Behaviour {
public:
    static constexpr float kPopTime = 0.3f;

    engine::Ref<ARInteractiveItem> m_Inter;
    engine::Ref<engine::SceneObject> m_DoubleSpeedItemRootObj;
    engine::Ref<engine::SceneObject> m_BgObj;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnHover();
    void OnOut();

    tween::Tween m_Tween;
    engine::EventToken m_HoverToken = 0, m_OutToken = 0;
};

}  // namespace dirudu
