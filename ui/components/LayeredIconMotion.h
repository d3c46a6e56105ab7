#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "tween/Tween.h"

namespace dirudu {

// The layered hover and press motion of an application icon: while the laser rests on it the
// icon object, its front part and its back part grow, shift and tilt towards the laser's point and
// part in depth; a press sinks them; otherwise, or once the icon is carried, they go back to rest
// over a second. Each part's scale, position and rotation has one kept tween that is aimed anew
// every frame, so following the laser makes no new tweens. The subclass ties it to its icon's
// pointer events. Main thread.
class LayeredIconMotion : public engine::Behaviour {
public:
    static constexpr float FOLLOW_SECONDS = 0.7f;
    static constexpr float PRESS_SCALE_SECONDS = 0.3f;
    static constexpr float IDLE_SECONDS = 1.0f;

    // Template settings.
    engine::Ref<engine::SceneObject> Icon_Front;
    engine::Ref<engine::SceneObject> Icon_Bg;
    float ratio_main = 1.25f;
    float ratio_front = 1.35f;
    float ratio_bg = 1.1f;
    float Zforward_main = -0.0003f;
    float Zforward_front = -0.03f;
    float Zforward_bg = 0.0f;
    float Move_sensitivity = 0.05f;
    float Move_ratio_main = 0.01f;
    float Move_ratio_front = 0.1f;
    float Move_ratio_bg = -0.05f;
    float clickdown_ratio = 0.8f;

    bool IsHovering() const { return m_IsHovering; }
    bool IsPressing() const { return m_IsPressing; }
    bool IsIdle() const { return m_IsIdle; }

    void OnPressDown() { m_IsPressing = true; }
    void OnPressUp() { m_IsPressing = false; }
    void OnHover() { m_IsHovering = true; }
    void OnOut() { m_IsHovering = false; }
    // Back to the start values over a second; nothing when already at rest.
    void ChangeToIdle();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    engine::Vector3 startScale, startFrontScale, startBgScale;
    engine::Vector3 startPos, startFrontPos, startBgPos;
    engine::Vector3 startRoa, startFrontRoa, startBgRoa;

protected:
    // Hooks the icon's pointer events to OnPressDown/OnPressUp/OnHover/OnOut, and unhooks them.
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    // The icon is carried: the motion goes back to rest.
    virtual bool IsCarried() const = 0;
    // The motion holds where it is this frame.
    virtual bool HoldsStill() const { return false; }

private:
    // One part: its transform and kept tweens.
    struct Part {
        engine::Ref<engine::Transform> transform;
        tween::Tween scale;
        tween::Tween position;
        tween::Tween rotation;
    };
    void MakeTweens(Part& part, const engine::Vector3& scale, const engine::Vector3& position,
                    const engine::Vector3& rotation);
    void PauseAll();
    void HoverStep();
    void PressStep();

    bool m_IsHovering = false;
    bool m_IsPressing = false;
    bool m_IsIdle = true;
    bool m_Started = false;
    Part m_Main, m_Front, m_Bg;
};

}  // namespace dirudu
