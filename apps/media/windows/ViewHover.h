#pragma once

#include <initializer_list>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "tween/Tween.h"

namespace dirudu {

class ARInteractiveItem;

// What the media icon buttons' pointer feedback shares: the item whose events drive it, its two
// icons, and the hover and press tweens. The tweens are made on first use, kept and played
// backwards on leave and release, so an interrupted one returns from where it stands. Main thread.
class IconHoverFeedback : public engine::Behaviour {
public:
    static constexpr float kDuration = 0.2f;
    static constexpr float kHoverScale = 1.1f;
    static constexpr float kClickScale = 0.9f;

    engine::Ref<ARInteractiveItem> m_InteractiveItem;
    engine::Ref<engine::SceneObject> m_IconObj;
    engine::Ref<engine::SceneObject> m_IconObjSecond;
    // The button's own background image stays on after the pointer leaves.
    bool IsLayout = false;

    virtual void OnHover() = 0;
    virtual void OnOut();
    void ClickUp();

protected:
    void OnDestroy() override;
    // Turns the own image on and plays the tween forwards, made on first use: the icons move back
    // by offsetZ and the button scales by factor, over kDuration.
    void PlayForward(tween::Tween& tween, std::initializer_list<engine::Ref<engine::Transform>> icons, float offsetZ,
                     float factor);
    // The first icon while it is shown, else the second.
    engine::Ref<engine::Transform> ActiveIcon() const;

    tween::Tween m_HoverInTween;
    tween::Tween m_ClickTween;
    engine::Ref<engine::Transform> m_Trans;
    engine::EventToken m_HoverToken = 0, m_OutToken = 0, m_DownToken = 0, m_UpToken = 0;
};

// Icon feedback with a hint: the active icon moves back by OffsetZ and the button grows 1.1 times
// while pointed at, the icon moves back and the button shrinks to 0.9 while pressed, and the hint
// shows while pointed at.
class TippedIconHoverFeedback : public IconHoverFeedback {
public:
    engine::Ref<engine::SceneObject> m_BtnTipObj;
    float OffsetZ = 30.0f;
    // Whether the hint is used; a window turns it off while the button is unusable.
    bool IsHaveTip = true;

    void OnHover() override;
    void OnOut() override;
    void ClickDown();

protected:
    void Start() override;
};

// A media button's pointer feedback.
class ViewHover : public TippedIconHoverFeedback {
public:
    void SetTipObjState(bool isShow);

    const tween::Tween& HoverInTween() const { return m_HoverInTween; }
};

// The volume button's feedback: as a ViewHover, with the hint's text beside it.
class MuteBtnHandle : public TippedIconHoverFeedback {
public:
    engine::Ref<engine::Text> m_TxtTip;
};

// A two-icon button: both icons move back by 30 on hover and press; no hint.
class DoubleViewHover : public IconHoverFeedback {
public:
    static constexpr float kOffsetZ = 30.0f;

    void OnHover() override;
    void ClickDown();

protected:
    void Start() override;
};

// Moves its own object back by OffsetZ and grows it 1.1 times over m_TimeDel while pointed at.
class ObjHoverHandle : public engine::Behaviour {
public:
    engine::Ref<ARInteractiveItem> m_InteractiveItem;
    float OffsetZ = 0.0f;
    float m_TimeDel = 0.32f;

    virtual void OnHover();
    virtual void OnOut();

    const tween::Tween& HoverInTween() const { return m_HoverInTween; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    tween::Tween m_HoverInTween;
    engine::EventToken m_HoverToken = 0, m_OutToken = 0;
};

}  // namespace dirudu
