#pragma once

#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "sdk/input/ARInteractiveItem.h"
#include "tween/Tween.h"

namespace dirudu {

class MoveablePhysicsObject;

// Thresholds of the touch-pad stages: a value counts when it has moved strictly more than the
// threshold beyond its reference. The margin keeps a change of exactly the threshold, as the wearer
// reads it, from counting through the rounding of the float sum.
bool TouchPadBeyond(float value, float reference, float threshold);

// The frame around the held window: follows it, and shows large arrows while it grows and small
// ones while it shrinks.
class FrameMove : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> m_LeftObj, m_RightObj, m_UpObj, m_DownObj;
    engine::Ref<engine::SceneObject> m_LeftObjSmall, m_RightObjSmall, m_UpObjSmall, m_DownObjSmall;
    bool m_IsFar = false;
    bool m_IsLager = false;
    bool m_IsScale = false;
    bool m_IsFarAndCloser = false;
    bool m_IsForceState = false;
    engine::Vector3 m_Pos;
    engine::Quaternion m_Quaternion;
    engine::Vector3 m_Scale{1, 1, 1};
    float m_Speed = 15.0f;

    void Awake() override;
    void Update() override;
    // The position's depth is approached in Update; x, y and the rotation are taken at once.
    void SetPos(const engine::Vector3& position, const engine::Quaternion& rotation);
    void SetScale(const engine::Vector3& scale);
    void SetScaleState(bool state) { m_IsScale = state; }
    void SetFarAndCloserState(bool state) { m_IsFarAndCloser = state; }
    void SetIsForceState(bool state) { m_IsForceState = state; }
    void ShowLarge(bool shown);
    void ShowSmall(bool shown);
    bool LargeShown() const;
    bool SmallShown() const;
};

// Subscriptions a guide makes to its windows' items, left again in one call.
class ItemSubscriptions {
public:
    // The event is one of the item's own; nothing is left once the item is gone.
    template <class Action>
    void On(const engine::Ref<ARInteractiveItem>& item, engine::Event<>& event, Action action) {
        m_Entries.push_back({item, &event, event.Subscribe(std::move(action))});
    }
    void Clear();
    bool Empty() const { return m_Entries.empty(); }

private:
    struct Entry {
        engine::Ref<ARInteractiveItem> item;
        engine::Event<>* event;
        engine::EventToken token;
    };
    std::vector<Entry> m_Entries;
};

// An icon of the touch-pad lessons: it comes forward and grows under the laser, its mask leans
// toward the laser point, and it shrinks a little when pressed.
class IconMove : public engine::Behaviour {
public:
    engine::Ref<ARInteractiveItem> m_Interactive;
    engine::Ref<engine::Transform> m_MaskTrans;
    engine::Ref<engine::Transform> m_IconObj;
    engine::Vector3 m_HoverScale{1, 1, 600};
    engine::Vector3 m_OutScale{1, 1, 200};
    engine::Vector3 m_ClickScale{0.8f, 0.8f, 300};
    bool m_IsHover = false;
    bool m_TouchMoved = false;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnClickHandle() {}
    const tween::Tween& HoverTween() const { return m_HoverInTween; }

private:
    void OnHover();
    void OnOut();
    void OnDown();

    tween::Tween m_HoverInTween;
    tween::Tween m_MaskTween;
    engine::Vector3 m_CachedLocalPosition;
    engine::Vector3 m_MaskOriginPos;
    ItemSubscriptions m_Subscriptions;
};

// The full touch-pad lesson: the icon opens the first window in the laser's hold; once dropped and
// held again, sideways swipes must grow and shrink it and vertical swipes push it away and pull it
// nearer; after its drop the home button calls up the panel, whose second icon opens a second
// window, and the tutorial moves on 3 s after that one is placed.
class TouchePadOperateGuide : public engine::Behaviour {
public:
    static constexpr float ScaleStep = 0.3f;
    static constexpr float DistanceStep = 0.7f;
    static constexpr float NextItemDelay = 3.0f;

    engine::Ref<engine::SceneObject> m_IconGroupPanel;
    engine::Ref<engine::Button> m_FirstIconBtn, m_SecondIconBtn;
    engine::Ref<engine::SceneObject> m_FirstIconObj, m_SecondIconObj;
    engine::Ref<IconMove> m_FirstIconMove, m_SecondIconMove;
    engine::Ref<engine::SceneObject> m_TipsText;
    engine::Ref<engine::SceneObject> m_MoveRoot;
    engine::Ref<engine::SceneObject> m_MoveTipObj, m_MoveTipObjNew;
    engine::Ref<engine::SceneObject> m_FarTextObj, m_CloserTextObj, m_LagerTextObj, m_SmallTextObj;
    engine::Ref<engine::SceneObject> m_FrameGuideRect;
    engine::Ref<FrameMove> m_FrameMove;
    engine::Ref<ARInteractiveItem> m_Interactive, m_NewObjInter;
    engine::Ref<MoveablePhysicsObject> m_MovablePhy, m_MovablePhyNew;
    engine::Ref<engine::SpriteRenderer> m_SpriteRender, m_SpriteRenderNew;
    engine::Color m_HoverColor{235 / 255.0f, 183 / 255.0f, 255 / 255.0f, 1};
    engine::Color m_OutColor{89 / 255.0f, 43 / 255.0f, 162 / 255.0f, 1};
    engine::Color m_HoverColorNew{249 / 255.0f, 255 / 255.0f, 183 / 255.0f, 1};
    engine::Color m_OutColorNew{162 / 255.0f, 157 / 255.0f, 65 / 255.0f, 1};
    std::vector<std::string> m_Tips;
    float m_TipDuration = 0.5f;

    bool m_IsFirst = false;
    bool m_IsSelected = false;
    bool m_IsUp = false;
    bool m_IsLarger = false, m_IsSmaller = false, m_IsFather = false, m_IsCloser = false;
    bool m_IsDrop = false;
    bool m_IsOpenNewMove = false;
    bool m_IsClickHome = false;
    float m_OriginalScale = 1.0f;
    float m_MovableZ = 1.5f;
    engine::Vector3 m_ClickHomePos;
    float m_LogTime = 0.0f;
    float m_DistanceDel = 0.0f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    // Drops the tutorial's pending step only when this guide scheduled it.
    void OnDestroy() override;

    void OnFirstIconClick();
    void OnSecondIconClick();
    // The scheduled move to the next item, or an inactive handle.
    const tween::Tween& ScheduledStep() const { return m_ScheduledStep; }

private:
    void SetIconState(bool first);
    void OnFirstSelected();
    void OnFirstDeselected();
    void OnSecondSelected();
    void OnSecondDeselected();
    void HomeStep();
    void TipOnce(const char* id);
    void Tip(const char* id) const;

    ItemSubscriptions m_Subscriptions;
    tween::Tween m_ScheduledStep;
};

// What the one-icon lessons share: the panel whose icon opens the window to move, the window with
// its hold hint and tips text, and the tips shown once each.
class IconLessonGuide : public engine::Behaviour {
public:
    static constexpr float TipsDuration = 2.0f;

    engine::Ref<engine::SceneObject> m_IconGroupPanel;
    engine::Ref<engine::Button> m_IconBtn;
    engine::Ref<engine::SceneObject> m_TipsText;
    engine::Ref<engine::SceneObject> m_MoveRoot;
    engine::Ref<engine::SceneObject> m_MoveTipObj;
    engine::Ref<ARInteractiveItem> m_Interactive;
    engine::Ref<MoveablePhysicsObject> m_MovablePhy;
    std::vector<std::string> m_Tips;

    bool m_IsFirst = false;
    bool m_IsSelected = false;
    bool m_IsUp = false;
    bool m_IsLarger = false, m_IsSmaller = false;
    float m_OriginalScale = 1.0f;
    engine::Vector3 m_OriginalPos;

    // The icons go and the window comes, picked up at once.
    void OnIconClick();

protected:
    void TipOnce(const char* id);

    ItemSubscriptions m_Subscriptions;
};

// The short touch-pad lesson: one icon and one window, no home lesson; the drop after the four
// swipe directions moves the tutorial on a second later.
class MoveTouchPadGuide : public IconLessonGuide {
public:
    static constexpr float NextItemDelay = 1.0f;

    engine::Ref<engine::SceneObject> m_FrameGuideRect;
    engine::Ref<FrameMove> m_FrameMove;
    engine::Ref<engine::SpriteRenderer> m_SpriteRender;
    engine::Color m_HoverColor{235 / 255.0f, 183 / 255.0f, 255 / 255.0f, 1};
    engine::Color m_OutColor{89 / 255.0f, 43 / 255.0f, 162 / 255.0f, 1};

    bool m_IsFather = false, m_IsCloser = false;
    bool m_IsDrop = false;
    bool m_IsOriginSet = false;
    float m_MovableZ = 1.5f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    // The delayed move to the next item, or an inactive handle.
    const tween::Tween& NextCall() const { return m_NextCall; }

private:
    void OnSelected();
    void OnDeselected();

    tween::Tween m_NextCall;
};

// The earlier pick-up lesson: move the window away from where it started, then shrink it and grow
// it; it never moves the tutorial on itself, its node does.
class PickUpAndDropGuide : public IconLessonGuide {
public:
    static constexpr float MoveDistance = 80.0f;
    static constexpr float ShrinkStep = 0.5f;
    static constexpr float GrowStep = 0.7f;

    engine::Ref<engine::SceneObject> m_FarTextObj, m_CloserTextObj, m_LagerTextObj, m_SmallTextObj;

    bool m_IsMoved = false;
    bool m_IsDropped = false;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    // Keeps the window inside the lesson's area at its depth, unless it is being pushed or pulled.
    void SetPos();
    // The move hint once a direction is done, else the tips text; each direction's picture by its flag.
    void SetObjState();

private:
    void OnSelected();
    void OnDeselected();
};

// The touch-pad stages on a window without tutorial calls: grow, shrink, push, pull, each logged.
class TouchePadOperateHandle : public engine::Behaviour {
public:
    static constexpr float GrowStep = 0.5f;
    static constexpr float ShrinkStep = 0.9f;
    static constexpr float DistanceStep = 0.7f;

    engine::Ref<ARInteractiveItem> m_Interactive;
    engine::Ref<MoveablePhysicsObject> m_MovablePhy;
    bool m_IsLarger = false, m_IsSmaller = false, m_IsFather = false, m_IsCloser = false;
    float m_OriginalScale = 1.0f;
    float m_MovableZ = 0.0f;

    void OnEnable() override;
    void Update() override;
};

}  // namespace dirudu
