#pragma once

#include <functional>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "sdk/input/ARInteractiveItem.h"
#include "tween/Tween.h"

namespace dirudu {

// A bubble of the tutorial's bubble page: its tip picture grows while the laser is on it, and the
// first click bursts it (animation, the dissolve sound 0.3 s later, gone 2 s after the click).
class ClickOrTapToExplode : public ARInteractiveItem {
public:
    using ItemAction = std::function<void(ClickOrTapToExplode&)>;

    static constexpr const char* DissolveSound = "Tutorial_click_dissolve.wav";

    engine::Ref<engine::Animator> m_Animator;
    // Optional.
    engine::Ref<engine::SceneObject> imageTips;
    ItemAction OnItemClick;
    ItemAction OnItemHover;
    ItemAction OnItemOut;
    engine::Vector3 originPos;
    engine::Vector3 originScale;
    bool isClicked = false;

    void Start() override;
    void OnDestroy() override;

private:
    void HandleHover();
    void HandleOut();
    void HandleClick();
    void KillTipTweens();

    tween::Tween m_MoveTween;
    tween::Tween m_ScaleTween;
    tween::Tween m_SoundCall;
    tween::Tween m_DestroyCall;
};

}  // namespace dirudu
