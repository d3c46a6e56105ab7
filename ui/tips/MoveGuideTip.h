#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class SelectBoxUI;

// The guide shown while a window is held: the move hint always, the scale and rotate hints on
// request. With auto hide it goes once the trigger has been held for half a second in all.
class MoveGuideTip : public engine::Behaviour {
public:
    static constexpr float DELAY_DISAPPEAR_TIME = 0.5f;

    engine::Ref<engine::SceneObject> moveTip;
    engine::Ref<engine::SceneObject> scaleTip;
    engine::Ref<engine::SceneObject> rotateTip;
    bool autoHideTip = false;
    // The next ShowTip shows nothing and clears the flag.
    bool ignoreTipOnce = false;
    // The window's move-tip mask; may be missing.
    engine::Ref<engine::SceneObject> widgetMoveTipMask;
    engine::Ref<SelectBoxUI> m_SelectBox;

    void ShowTip(bool enableScale, bool enableRotate);
    void HideTip();

    float delayDisappearTimer() const { return m_DelayDisappearTimer; }

    void Awake() override;
    void Update() override;

private:
    float m_DelayDisappearTimer = 0.0f;
};

}  // namespace dirudu
