#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "tween/Tween.h"

namespace dirudu {

class ARInteractiveItem;

// A media button's pointer feedback: its active icon moves back by OffsetZ and the button grows
// 1.1 times while pointed at, and the icon moves back and the button shrinks to 0.9 while
// pressed. The tweens are made on first use, kept and played backwards on leave and release, so
// an interrupted one returns from where it stands. Main thread.
class ViewHover : public engine::Behaviour {
public:
    static constexpr float kDuration = 0.2f;
    static constexpr float kHoverScale = 1.1f;
    static constexpr float kClickScale = 0.9f;

    engine::Ref<ARInteractiveItem> m_InteractiveItem;
    engine::Ref<engine::SceneObject> m_IconObj;
    engine::Ref<engine::SceneObject> m_IconObjSecond;
    engine::Ref<engine::SceneObject> m_BtnTipObj;
    // The button's own background image stays on after the pointer leaves.
    bool IsLayout = false;
    float OffsetZ = 30.0f;
    // Whether the hint is used; a window turns it off while the button is unusable.
    bool IsHaveTip = true;

    virtual void OnHover();
    virtual void OnOut();
    void ClickDown();
    void ClickUp();
    void SetTipObjState(bool isShow);

    const tween::Tween& HoverInTween() const { return m_HoverInTween; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ChooseIcon();

    tween::Tween m_HoverInTween;
    tween::Tween m_ClickTween;
    engine::Ref<engine::Transform> m_Trans;
    engine::EventToken m_HoverToken = 0, m_OutToken = 0, m_DownToken = 0, m_UpToken = 0;
};

// The volume button's feedback: a ViewHover with the hint's text beside it.
class MuteBtnHandle : public engine::Behaviour {
public:
    engine::Ref<ARInteractiveItem> m_InteractiveItem;
    engine::Ref<engine::SceneObject> m_IconObj;
    engine::Ref<engine::SceneObject> m_IconObjSecond;
    engine::Ref<engine::SceneObject> m_BtnTipObj;
    engine::Ref<engine::Text> m_TxtTip;
    bool IsLayout = false;
    float OffsetZ = 30.0f;
    bool IsHaveTip = true;

    virtual void OnHover();
    virtual void OnOut();
    void ClickDown();
    void ClickUp();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    tween::Tween m_HoverInTween;
    tween::Tween m_ClickTween;
    engine::Ref<engine::Transform> m_Trans;
    engine::EventToken m_HoverToken = 0, m_OutToken = 0, m_DownToken = 0, m_UpToken = 0;
};

// A two-icon button: both icons move back by 30 on hover and press; no hint.
class DoubleViewHover : public engine::Behaviour {
public:
    static constexpr float kOffsetZ = 30.0f;

    engine::Ref<ARInteractiveItem> m_InteractiveItem;
    engine::Ref<engine::SceneObject> m_IconObj;
    engine::Ref<engine::SceneObject> m_IconObjSecond;
    bool IsLayout = false;

    virtual void OnHover();
    virtual void OnOut();
    void ClickDown();
    void ClickUp();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    tween::Tween m_HoverInTween;
    tween::Tween m_ClickTween;
    engine::Ref<engine::Transform> m_Trans;
    engine::EventToken m_HoverToken = 0, m_OutToken = 0, m_DownToken = 0, m_UpToken = 0;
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
