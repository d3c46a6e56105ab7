#pragma once

#include <functional>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace dirudu {

class ItemShakeEffect;

// One action button of the wheel: its highlight grows and fades in while it is selected, and it
// wobbles with the thumb relative to where the thumb was when it was first shaken.
class WheelButton : public engine::Behaviour {
public:
    // No touch taken yet.
    static constexpr engine::Vector2 defaultPos{1000.0f, 1000.0f};

    engine::Ref<engine::Image> IconState;
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<engine::Text> Tips;
    std::function<void(const std::string& key)> onCLick;
    std::string Key;
    float shakeFactor = 3.0f;
    engine::Ref<ItemShakeEffect> slightMoveEffect;
    engine::Vector2 startPose = defaultPos;

    // Highlight scale 0; finds the animator and the shake effect in its children.
    void Init();
    void OnClick();
    void UpdateTouchPose(const engine::Vector2& touch);
    virtual void OnSelect();
    virtual void OnDeselect();
};

}  // namespace dirudu
