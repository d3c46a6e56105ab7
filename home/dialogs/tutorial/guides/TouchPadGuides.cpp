/*
 * Drives the lessons in which a window is opened from an icon, picked up, scaled, pushed, pulled
 * and dropped. Item events set a guide's flags, and its Update compares the window's scale rate
 * and distance with stored references to decide which stage has been passed. Two guides share
 * RunPadStages, which writes to their fields by reference and steers the arrow frame that trails
 * the window. Guides with item events subscribe in Awake, reset their stages in OnEnable and
 * unsubscribe in OnDestroy. Tips and the step to the next item go through TutorialTriggerManager.
 */
#include "home/dialogs/tutorial/guides/TouchPadGuides.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/controls/Button.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "home/dialogs/tutorial/TutorialTriggerManager.h"
#include "sdk/input/MoveablePhysicsObject.h"
#include "sdk/input/ZVEventCenter.h"
#include "sdk/input/ZVInput.h"
#include "tween/DelayedCall.h"
#include "tween/Ease.h"
#include "tween/Sequence.h"
#include "tween/TransformTweens.h"

namespace dirudu {

namespace {

// Well below what a swipe moves in a frame, well above the rounding of a float sum.
constexpr float StageMargin = 1e-4f;

// Unassigned references are skipped here, so the guides can pass their optional objects without
// checking each one.
void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

bool Shown(const engine::Ref<engine::SceneObject>& object) { return object && object->activeSelf(); }

void Paint(const engine::Ref<engine::SpriteRenderer>& sprite, const engine::Color& colour) {
    if (sprite) sprite->SetColor(colour);
}

void LogEvent(const char* name) {
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) analytics->LogEvent(name);
}

// Whole seconds of the unscaled clock since the start, as a float.
void LogDuration(const char* name, float since) {
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System())
        analytics->LogEvent(name, "duration", std::floor(static_cast<double>(engine::Time::unscaledTime() - since)));
}

// The long guide passes true and so reacts to a home release as well; the short one passes false.
bool Released(bool withHome) {
    return ZVInput::GetButtonUp(ControllerButton::TRIGGER) || (withHome && ZVInput::GetButtonUp(ControllerButton::HOME));
}

// Once-only tips: shown when not yet in the list, then listed.
bool FirstTime(std::vector<std::string>& shown, const char* id) {
    // The comparison is by text, not by pointer. Guides clear their list in OnEnable, so a lesson
    // that is enabled again shows its tips again.
    if (std::find(shown.begin(), shown.end(), id) != shown.end()) return false;
    shown.emplace_back(id);
    return true;
}

// The window's ability and the frame's state are switched together, so that the arrows agree with
// what a swipe can do. Either of the two may be null.
void SetScaleMode(const engine::Ref<MoveablePhysicsObject>& window, const engine::Ref<FrameMove>& frame, bool on) {
    if (window) window->enableScale = on;
    if (frame) frame->SetScaleState(on);
}

void SetDistanceMode(const engine::Ref<MoveablePhysicsObject>& window, const engine::Ref<FrameMove>& frame, bool on) {
    if (window) window->enableFarAndNear = on;
    if (frame) frame->SetFarAndCloserState(on);
}

void BindClick(const engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (!button) return;
    // The guides bind in OnEnable, which can run more than once. Without this removal a second
    // enabling would make one click run the action twice.
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener(std::move(action));
}

// A listener can outlast the guide it serves: the action reaches the guide only while it lives.
template <class Owner, class Action>
std::function<void()> WhileAlive(Owner* owner, Action action) {
    // The closure holds a Ref instead of the raw pointer and asks it for the owner at each call.
    // std::invoke accepts both forms used here, a member function pointer and a lambda that takes
    // the guide by reference.
    return [self = engine::Ref<Owner>(owner), action] {
        if (Owner* live = self.Get()) std::invoke(action, *live);
    };
}

// The lesson's icon opens the window to move: the icons go, the window is picked up at once.
template <class Lesson>
void OpenLessonWindow(Lesson& lesson, const std::function<void()>& tip) {
    Show(lesson.m_IconGroupPanel, false);
    Show(lesson.m_MoveRoot, true);
    tip();
    // Raised before the automatic pick-up, because the selection handlers read m_IsFirst to tell
    // this hold from one the wearer starts.
    lesson.m_IsFirst = true;
    if (lesson.m_Interactive) lesson.m_Interactive->TriggerAutoSelect();
    Show(lesson.m_TipsText, true);
}

// The swipe stages start again from the first, the window neither pushed nor pulled.
template <class Lesson>
void RestartPadStages(Lesson& lesson) {
    // Clearing the list has to come before a guide's first TipOnce; otherwise a repeated lesson
    // would find its opening tip already listed.
    lesson.m_Tips.clear();
    SetDistanceMode(lesson.m_MovablePhy, nullptr, false);
    lesson.m_IsUp = lesson.m_IsDrop = false;
    lesson.m_IsLarger = lesson.m_IsSmaller = lesson.m_IsFather = lesson.m_IsCloser = false;
    lesson.m_IsFirst = true;
    // A starting value: RunPadStages replaces it with the window's real distance when it turns
    // distance mode on.
    lesson.m_MovableZ = 1.5f;
}

// A lesson starts with its icons shown, its window and frame at rest.
template <class Lesson>
void ResetLessonWindow(Lesson& lesson) {
    Paint(lesson.m_SpriteRender, lesson.m_OutColor);
    Show(lesson.m_FrameGuideRect, false);
    if (lesson.m_FrameMove) {
        lesson.m_FrameMove->SetScaleState(false);
        lesson.m_FrameMove->SetFarAndCloserState(false);
        // RunPadStages leaves the force state on when a lesson is completed, and in that state
        // SetScale shows no arrows. A repeated lesson needs it off.
        lesson.m_FrameMove->SetIsForceState(false);
    }
}

}  // namespace

// The test is one-way and strict; callers swap the first two arguments to test the other
// direction. With a threshold of 0.1, 1.2 against 1.0 passes, while 1.1 against 1.0 does not,
// since the margin asks for more than 0.1001.
bool TouchPadBeyond(float value, float reference, float threshold) { return value - reference > threshold + StageMargin; }

namespace {

// The touch-pad lesson on the held window, shared by the long and the short guide: the arrows' frame
// follows the window; growing and shrinking, then pushing and pulling it, each passed stage becoming
// the next one's reference. True in the frame the four are done (scaling is given back then).
struct PadStages {
    // The reference members point into the guide, so passed stages and new references last from
    // frame to frame. The struct is built for one call and must not be kept beyond it.
    const engine::Ref<MoveablePhysicsObject>& window;
    const engine::Ref<FrameMove>& frame;
    const engine::Ref<engine::SceneObject>& guideRect;
    bool selected;
    float scaleStep, distanceStep;
    bool &larger, &smaller, &farther, &closer;
    float &originalScale, &movableZ;
};

bool RunPadStages(const PadStages& s, const std::function<void(const char*)>& tipOnce) {
    const engine::Ref<engine::Transform> window = s.window->transform();
    // The frame gets new targets just while the window is held. Its scale is passed on only as
    // long as scaling is enabled.
    if (s.selected && s.frame) {
        s.frame->SetPos(window->position(), window->rotation());
        if (s.window->enableScale) s.frame->SetScale(window->localScale());
    }
    const float rate = s.window->CurrentScaleRate;
    // Each pass moves the reference. With a reference of 1.0 and a step of 0.2, a rate of 1.25
    // passes growth and becomes the reference, so shrinking then needs a rate below about 1.05,
    // not below 0.8. The two directions may come in either order.
    if (TouchPadBeyond(rate, s.originalScale, s.scaleStep)) {
        tipOnce("swipescale");
        s.larger = true;
        s.originalScale = rate;
    } else if (TouchPadBeyond(s.originalScale, rate, s.scaleStep)) {
        tipOnce("swipescale");
        s.smaller = true;
        s.originalScale = rate;
    }
    // The block turns on the mode that it requires to be off, so it does not run again in the
    // following frames. The distance is read at this moment, so that only movement after the
    // switch counts.
    if (s.larger && s.smaller && !s.window->enableFarAndNear) {
        if (s.frame) {
            s.frame->ShowLarge(false);
            s.frame->ShowSmall(false);
        }
        SetScaleMode(s.window, s.frame, false);
        Show(s.guideRect, false);
        SetDistanceMode(s.window, s.frame, true);
        s.movableZ = s.window->ControlZDistance();
        tipOnce("swipedistance");
    }
    if (s.window->enableFarAndNear) {
        const float distance = s.window->ControlZDistance();
        if (TouchPadBeyond(distance, s.movableZ, s.distanceStep)) {
            tipOnce("swipedistance");
            s.farther = true;
            s.movableZ = distance;
        } else if (TouchPadBeyond(s.movableZ, distance, s.distanceStep)) {
            tipOnce("swipedistance");
            s.closer = true;
            s.movableZ = distance;
        }
    }
    // enableScale doubles as the mark of completion. The switch to distance mode turned it off,
    // and turning it on below makes later frames return false here, so the caller's closing steps
    // run once.
    if (!(s.larger && s.smaller && s.farther && s.closer) || s.window->enableScale) return false;
    s.window->enableScale = true;
    if (s.frame) {
        s.frame->SetScaleState(false);
        s.frame->SetFarAndCloserState(false);
        s.frame->ShowLarge(false);
        s.frame->ShowSmall(false);
        s.frame->SetIsForceState(true);
    }
    return true;
}

}  // namespace

// --- FrameMove ---

void FrameMove::Awake() {
    // The targets start at the frame's present pose, so they hold usable values before the first
    // SetPos or SetScale.
    m_Pos = transform()->position();
    m_Quaternion = transform()->rotation();
    m_Scale = transform()->localScale();
    ShowLarge(false);
    ShowSmall(false);
}

void FrameMove::ShowLarge(bool shown) {
    for (const auto& arrow : {m_LeftObj, m_RightObj, m_UpObj, m_DownObj}) Show(arrow, shown);
}

void FrameMove::ShowSmall(bool shown) {
    for (const auto& arrow : {m_LeftObjSmall, m_RightObjSmall, m_UpObjSmall, m_DownObjSmall}) Show(arrow, shown);
}

// The left arrow stands for its whole set, because ShowLarge and ShowSmall switch the four
// together.
bool FrameMove::LargeShown() const { return Shown(m_LeftObj); }
bool FrameMove::SmallShown() const { return Shown(m_LeftObjSmall); }

void FrameMove::SetPos(const engine::Vector3& position, const engine::Quaternion& rotation) {
    m_Pos = position;
    m_Quaternion = rotation;
    m_IsFar = true;
    const engine::Vector3 now = transform()->position();
    // Only the depth trails. For a target of (2, 1, 5) and a frame at z 3, the frame goes to (2,
    // 1, 3) at once and Update eases z towards 5. The rotation is taken over immediately.
    transform()->SetPosition(engine::Vector3(position.x, position.y, now.z));
    transform()->SetRotation(rotation);
    if (m_IsFarAndCloser && !Shown(m_LeftObj)) ShowLarge(false);
}

void FrameMove::SetScale(const engine::Vector3& scale) {
    const float present = transform()->localScale().x;
    m_Scale = scale;
    m_IsLager = true;
    // The target is stored before this check, so the frame follows the window's size even when no
    // arrows are wanted. Below, x alone decides between growing and shrinking, and the force state
    // lets arrows be hidden but not shown.
    if (!m_IsScale) return;
    if (scale.x > present) {
        ShowSmall(false);
        if (!m_IsForceState) ShowLarge(true);
    } else {
        if (!m_IsForceState) ShowSmall(true);
        ShowLarge(false);
    }
}

void FrameMove::Update() {
    const float dt = engine::Time::deltaTime();
    if (m_IsFar) {
        // The share of the gap closed in a frame, capped at 1 so that a long frame or a high speed
        // cannot carry the frame past its target.
        const float step = std::min(1.0f, dt * m_Speed);
        transform()->SetPosition(engine::Vector3::Lerp(transform()->position(), m_Pos, step));
        transform()->SetRotation(engine::Quaternion::Lerp(transform()->rotation(), m_Quaternion, step));
        // Within 0.02 of the target the move counts as finished and Update leaves the position
        // alone until the next SetPos raises m_IsFar again.
        if (engine::Vector3::Distance(transform()->position(), m_Pos) < 0.02f) {
            m_IsFar = false;
            if (m_IsFarAndCloser && Shown(m_LeftObj)) ShowLarge(false);
        }
    }
    if (m_IsLager) {
        transform()->SetLocalScale(engine::Vector3::Lerp(transform()->localScale(), m_Scale, std::min(1.0f, dt * 10.0f)));
        // Scaling ends within 0.2 of the target, and this is also what hides the arrows after a
        // swipe: they stay up while the frame is still catching up.
        if (engine::Vector3::Distance(transform()->localScale(), m_Scale) < 0.2f) {
            m_IsLager = false;
            if (m_IsScale) {
                ShowLarge(false);
                ShowSmall(false);
            }
        }
    }
}

// --- ItemSubscriptions ---

void ItemSubscriptions::Clear() {
    for (Entry& entry : m_Entries)
        if (entry.item) entry.event->Unsubscribe(entry.token);
    m_Entries.clear();
}

// --- IconMove ---

void IconMove::Awake() {
    // The rest positions have to be read before any tween moves the icon or its mask, since
    // hovering measures its depth from one and leaving returns the mask to the other.
    m_CachedLocalPosition = transform()->localPosition();
    if (m_MaskTrans) m_MaskOriginPos = m_MaskTrans->localPosition();
    // The check for existing subscriptions keeps a repeated Awake from registering the handlers
    // twice.
    if (!m_Interactive || !m_Subscriptions.Empty()) return;
    m_Subscriptions.On(m_Interactive, m_Interactive->OnHover, WhileAlive(this, &IconMove::OnHover));
    m_Subscriptions.On(m_Interactive, m_Interactive->OnOut, WhileAlive(this, &IconMove::OnOut));
    m_Subscriptions.On(m_Interactive, m_Interactive->OnDown, WhileAlive(this, &IconMove::OnDown));
}

void IconMove::OnDestroy() {
    // Unsubscribing comes first, so that no item event can start a new tween after the two below
    // have been killed.
    m_Subscriptions.Clear();
    if (m_HoverInTween.IsActive()) m_HoverInTween.Kill();
    if (m_MaskTween.IsActive()) m_MaskTween.Kill();
}

void IconMove::OnHover() {
    m_IsHover = true;
    // The growth is built at the first hover and then played forwards and backwards;
    // SetAutoKill(false) keeps it for that. Building it at each hover would take 1.15 times
    // whatever size the icon had at the time: a second hover begun at full size would aim at
    // 1.3225 instead of 1.15.
    if (!m_HoverInTween.IsActive() && m_Interactive) {
        const engine::Ref<engine::Transform> item = m_Interactive->transform();
        tween::Sequence grow = tween::Sequence::Create();
        // Linear each: the sequence's ease does not reach the tweens inside it.
        grow.Append(tween::Scale(item, item->localScale() * 1.15f, 0.4f).SetEase(tween::Ease::Linear));
        grow.Join(tween::LocalMoveZ(item, m_CachedLocalPosition.z - 20.0f, 0.4f).SetEase(tween::Ease::Linear));
        grow.SetEase(tween::Ease::Linear).SetAutoKill(false).Pause();
        grow.SetLink(m_Interactive->sceneObject());
        m_HoverInTween = grow;
    }
    m_HoverInTween.PlayForward();
    if (m_IconObj) m_IconObj->SetLocalScale(m_HoverScale);
}

void IconMove::OnOut() {
    m_IsHover = false;
    m_HoverInTween.PlayBackwards();
    if (m_MaskTrans) {
        // The old mask tween is stopped first, because two tweens on the same position would pull
        // against each other.
        if (m_MaskTween.IsActive()) m_MaskTween.Kill();
        m_MaskTween = tween::LocalMove(m_MaskTrans, m_MaskOriginPos, 2.0f).SetEase(tween::Ease::OutExpo);
    }
    if (m_IconObj) m_IconObj->SetLocalScale(m_OutScale);
}

void IconMove::OnDown() {
    if (m_IconObj) m_IconObj->SetLocalScale(m_ClickScale);
}

void IconMove::Update() {
    if (!m_IsHover || !m_MaskTrans) return;
    const engine::RaycastResult hit = ZVEventCenter::GetCurrentRaycastHit();
    if (!hit.isValid()) return;
    const engine::Vector3 local = m_MaskTrans->InverseTransformPoint(hit.worldPosition);
    if (m_MaskTween.IsActive()) m_MaskTween.Kill();
    // The mask leans a fifth of the way towards the pointer: a hit at local (10, 5) sends it to
    // (2, 1, 0). The tween is replaced in each frame with a valid hit, while a frame without one
    // lets the last tween run on.
    m_MaskTween = tween::LocalMove(m_MaskTrans, engine::Vector3(local.x * 0.2f, local.y * 0.2f, 0), 1.0f).SetEase(tween::Ease::OutExpo);
}

// --- TouchePadOperateGuide ---

void TouchePadOperateGuide::Awake() {
    if (!m_Subscriptions.Empty()) return;
    // Capturing by reference is enough here, because this helper is used within Awake alone; what
    // the event keeps is the closure made by WhileAlive, which holds no reference to these locals.
    const auto on = [&](const engine::Ref<ARInteractiveItem>& item, engine::Event<>& event, auto action) {
        m_Subscriptions.On(item, event, WhileAlive(this, action));
    };
    if (m_Interactive) {
        on(m_Interactive, m_Interactive->OnHover, [](TouchePadOperateGuide& g) { Paint(g.m_SpriteRender, g.m_HoverColor); });
        on(m_Interactive, m_Interactive->OnOut, [](TouchePadOperateGuide& g) { Paint(g.m_SpriteRender, g.m_OutColor); });
        on(m_Interactive, m_Interactive->OnSelected, [](TouchePadOperateGuide& g) { g.OnFirstSelected(); });
        on(m_Interactive, m_Interactive->OnDeselected, [](TouchePadOperateGuide& g) { g.OnFirstDeselected(); });
    }
    if (m_NewObjInter) {
        on(m_NewObjInter, m_NewObjInter->OnHover, [](TouchePadOperateGuide& g) { Paint(g.m_SpriteRenderNew, g.m_HoverColorNew); });
        on(m_NewObjInter, m_NewObjInter->OnOut, [](TouchePadOperateGuide& g) { Paint(g.m_SpriteRenderNew, g.m_OutColorNew); });
        on(m_NewObjInter, m_NewObjInter->OnSelected, [](TouchePadOperateGuide& g) { g.OnSecondSelected(); });
        on(m_NewObjInter, m_NewObjInter->OnDeselected, [](TouchePadOperateGuide& g) { g.OnSecondDeselected(); });
    }
}

void TouchePadOperateGuide::OnEnable() {
    RestartPadStages(*this);
    m_IsOpenNewMove = m_IsClickHome = false;
    if (m_MovablePhy) m_DistanceDel = m_MovablePhy->ControlZDistance();
    Tip("pickupicon");
    Show(m_MoveTipObj, false);
    Show(m_MoveTipObjNew, false);
    Show(m_IconGroupPanel, true);
    Show(m_MoveRoot, false);
    BindClick(m_FirstIconBtn, WhileAlive(this, &TouchePadOperateGuide::OnFirstIconClick));
    BindClick(m_SecondIconBtn, WhileAlive(this, &TouchePadOperateGuide::OnSecondIconClick));
    ResetLessonWindow(*this);
    SetIconState(true);
}

void TouchePadOperateGuide::OnDestroy() {
    m_Subscriptions.Clear();
    // Another guide's step (the next item's automatic completion) is not this guide's to drop.
    TutorialTriggerManager& manager = TutorialTriggerManager::Instance();
    if (m_ScheduledStep.IsActive() && manager.NextTween == m_ScheduledStep) {
        manager.NextTween.Pause();
        manager.KillNextTween();
    }
    m_ScheduledStep = {};
}

void TouchePadOperateGuide::Tip(const char* id) const { TutorialTriggerManager::Instance().ShowTips(id, m_TipDuration); }

void TouchePadOperateGuide::TipOnce(const char* id) {
    if (FirstTime(m_Tips, id)) Tip(id);
}

// The icons are opposites, and visibility and clickability change together, so one call leaves
// exactly one of them usable.
void TouchePadOperateGuide::SetIconState(bool first) {
    Show(m_FirstIconObj, first);
    Show(m_SecondIconObj, !first);
    if (m_FirstIconBtn) {
        Show(m_FirstIconBtn->sceneObject(), first);
        m_FirstIconBtn->SetInteractable(first);
    }
    if (m_SecondIconBtn) {
        Show(m_SecondIconBtn->sceneObject(), !first);
        m_SecondIconBtn->SetInteractable(!first);
    }
}

void TouchePadOperateGuide::OnFirstIconClick() {
    OpenLessonWindow(*this, [this] { Tip("clickdrop"); });
    LogEvent("vezaruvuzer_tutorial_open_window");
}

void TouchePadOperateGuide::OnFirstSelected() {
    Paint(m_SpriteRender, m_HoverColor);
    if (m_IsFirst) {
        // The hold that the icon started.
        m_IsSelected = true;
        return;
    }
    // A selection reported while the window is already held neither logs again nor restarts the
    // clock that OnFirstDeselected reads.
    if (!m_IsSelected) {
        LogEvent("vezaruvuzer_tutorial_pickup_window");
        m_LogTime = engine::Time::unscaledTime();
    }
    m_IsSelected = true;
    Show(m_MoveTipObj, true);
    // m_IsUp makes Update answer a button release with TriggerAutoSelect. It is no longer raised
    // once the four stages are done, because the window is then meant to be dropped.
    if (!m_IsOpenNewMove) {
        m_IsUp = true;
        TipOnce("swipescale");
    }
}

void TouchePadOperateGuide::OnFirstDeselected() {
    m_IsSelected = false;
    // A drop starts the stages over from the size at which the window was left: dropped at a rate
    // of 1.4, the next growth is measured from 1.4.
    m_IsLarger = m_IsSmaller = m_IsFather = m_IsCloser = false;
    SetScaleMode(m_MovablePhy, m_FrameMove, true);
    if (m_MovablePhy) m_OriginalScale = m_MovablePhy->CurrentScaleRate;
    Show(m_MoveTipObj, false);
    Show(m_TipsText, false);
    // The first drop ends the hold begun by the icon. From here on Update runs the stages and
    // OnFirstSelected treats a pick-up as the wearer's own.
    m_IsFirst = false;
    TipOnce("clickagain");
    Paint(m_SpriteRender, m_OutColor);
    if (m_IsOpenNewMove) {
        TipOnce("click_home");
        LogDuration("vezaruvuzer_tutorial_swipe_drop", m_LogTime);
        m_LogTime = 0.0f;
    }
    LogEvent("vezaruvuzer_tutorial_drop_window");
}

void TouchePadOperateGuide::Update() {
    // This runs in each frame in which the button is down; HomeStep itself sees to it that a long
    // press counts once.
    if (m_IsOpenNewMove && ZVInput::GetButton(ControllerButton::HOME)) HomeStep();
    if (m_IsUp && Released(true) && m_Interactive) m_Interactive->TriggerAutoSelect();
    // While the icon's own hold lasts, the labels, the stages and the window's retreat below all
    // stand still.
    if (m_IsFirst || !m_MovablePhy) return;

    Show(m_FarTextObj, m_MovablePhy->enableFarAndNear);
    Show(m_CloserTextObj, m_MovablePhy->enableFarAndNear);
    Show(m_LagerTextObj, m_MovablePhy->enableScale);
    Show(m_SmallTextObj, m_MovablePhy->enableScale);

    const engine::Ref<engine::Transform> window = m_MovablePhy->transform();
    if (RunPadStages({m_MovablePhy, m_FrameMove, m_FrameGuideRect, m_IsSelected, ScaleStep, DistanceStep, m_IsLarger,
                      m_IsSmaller, m_IsFather, m_IsCloser, m_OriginalScale, m_MovableZ},
                     [this](const char* id) { TipOnce(id); })) {
        // From now on a release no longer calls TriggerAutoSelect, and the home button is let
        // through to HomeStep.
        m_IsUp = false;
        m_IsDrop = true;
        m_IsOpenNewMove = true;
        Tip("dropwindow");
    }

    if (m_IsClickHome) {
        const engine::Vector3 now = window->position();
        // Covers a tenfold share of the frame time, so 20% of the remaining way at 0.02 s a frame.
        // As such easing never quite arrives, the move ends within 0.01 of the target.
        window->SetPosition(engine::Vector3::Lerp(now, m_ClickHomePos, std::min(1.0f, engine::Time::deltaTime() * 10.0f)));
        if (engine::Vector3::Distance(window->position(), m_ClickHomePos) < 0.01f) m_IsClickHome = false;
    }
}

void TouchePadOperateGuide::HomeStep() {
    // The panel shown further down makes the next call return here, which limits a long press to
    // one step. The step also waits while the second window is out or the move tip is up.
    if (Shown(m_IconGroupPanel) || (m_NewObjInter && Shown(m_NewObjInter->sceneObject())) || Shown(m_MoveTipObj)) return;
    SetIconState(false);
    if (m_IconGroupPanel && m_Interactive) {
        const engine::Vector3 window = m_Interactive->transform()->position();
        const engine::Vector3 panel = m_IconGroupPanel->transform()->position();
        // A window at z 1.5 before a panel at z 2.0 is sent to z 2.2 with x and y unchanged; one
        // already at or beyond the panel's depth stays where it is. Update carries out the move.
        if (window.z < panel.z) {
            // Behind the panel, so that the panel's icon can be reached.
            m_ClickHomePos = engine::Vector3(window.x, window.y, panel.z + 0.2f);
            m_IsClickHome = true;
        }
    }
    Show(m_IconGroupPanel, true);
    Tip("clickicon");
    LogEvent("vezaruvuzer_tutorial_call_home");
}

void TouchePadOperateGuide::OnSecondIconClick() {
    Show(m_IconGroupPanel, false);
    Show(m_MoveRoot, true);
    // Raised again before the automatic pick-up below, so that OnSecondSelected shows no move tip
    // for it and Update leaves the first window's stages alone until the second window is dropped.
    m_IsFirst = true;
    Show(m_TipsText, false);
    if (m_NewObjInter) {
        Show(m_NewObjInter->sceneObject(), true);
        m_NewObjInter->TriggerAutoSelect();
    }
    Show(m_MoveTipObjNew, true);
    Tip("place");
    LogEvent("vezaruvuzer_tutorial_open_another_window");
    // The same clock now times the second window; OnSecondDeselected reads and clears it.
    m_LogTime = engine::Time::unscaledTime();
}

void TouchePadOperateGuide::OnSecondSelected() {
    Paint(m_SpriteRenderNew, m_HoverColorNew);
    if (!m_IsFirst) Show(m_MoveTipObj, true);
}

void TouchePadOperateGuide::OnSecondDeselected() {
    Paint(m_SpriteRenderNew, m_OutColorNew);
    m_IsFirst = false;
    Show(m_MoveTipObj, false);
    Show(m_MoveTipObjNew, false);
    TutorialTriggerManager& manager = TutorialTriggerManager::Instance();
    manager.SetNextDelay(NextItemDelay);
    // Has to be read after SetNextDelay, so that the copy is the step just scheduled. OnDestroy
    // compares it with the manager's tween to decide whether it may cancel.
    m_ScheduledStep = manager.NextTween;
    Tip("achievewindow");
    LogDuration("vezaruvuzer_tutorial_drop_another_window", m_LogTime);
    m_LogTime = 0.0f;
}

// --- IconLessonGuide ---

void IconLessonGuide::OnIconClick() {
    // This tip bypasses TipOnce, so it appears at each click on the icon and is not entered in the
    // list.
    OpenLessonWindow(*this, [] { TutorialTriggerManager::Instance().ShowTips("clickdrop", TipsDuration); });
}

void IconLessonGuide::TipOnce(const char* id) {
    if (FirstTime(m_Tips, id)) TutorialTriggerManager::Instance().ShowTips(id, TipsDuration);
}

// --- MoveTouchPadGuide ---

void MoveTouchPadGuide::Awake() {
    if (!m_Interactive || !m_Subscriptions.Empty()) return;
    m_Subscriptions.On(m_Interactive, m_Interactive->OnHover,
                       WhileAlive(this, [](MoveTouchPadGuide& g) { Paint(g.m_SpriteRender, g.m_HoverColor); }));
    m_Subscriptions.On(m_Interactive, m_Interactive->OnOut,
                       WhileAlive(this, [](MoveTouchPadGuide& g) { Paint(g.m_SpriteRender, g.m_OutColor); }));
    m_Subscriptions.On(m_Interactive, m_Interactive->OnSelected, WhileAlive(this, &MoveTouchPadGuide::OnSelected));
    m_Subscriptions.On(m_Interactive, m_Interactive->OnDeselected, WhileAlive(this, &MoveTouchPadGuide::OnDeselected));
}

void MoveTouchPadGuide::OnEnable() {
    RestartPadStages(*this);
    m_IsOriginSet = false;
    if (m_Interactive) m_OriginalPos = m_Interactive->transform()->localPosition();
    TipOnce("pickupicon");
    Show(m_MoveTipObj, false);
    Show(m_IconGroupPanel, true);
    Show(m_MoveRoot, false);
    BindClick(m_IconBtn, WhileAlive(this, &MoveTouchPadGuide::OnIconClick));
    ResetLessonWindow(*this);
}

void MoveTouchPadGuide::OnDestroy() {
    m_Subscriptions.Clear();
    // The delayed step uses the manager and not this guide, so it would still move the tutorial on
    // after the guide is gone if it were not killed.
    if (m_NextCall.IsActive()) m_NextCall.Kill();
}

void MoveTouchPadGuide::OnSelected() {
    Paint(m_SpriteRender, m_HoverColor);
    if (m_IsFirst) {
        m_IsSelected = true;
        return;
    }
    m_IsSelected = true;
    Show(m_MoveTipObj, true);
    // After the stages are done m_IsUp stays off, so that the next release can lead to the drop
    // that ends the lesson.
    if (!m_IsDrop) {
        m_IsUp = true;
        TipOnce("swipescale");
    }
}

void MoveTouchPadGuide::OnDeselected() {
    m_IsSelected = false;
    Show(m_MoveTipObj, false);
    Show(m_TipsText, false);
    Paint(m_SpriteRender, m_OutColor);
    if (m_IsDrop) {
        // Dropping the window again during the delay must not schedule a second step, which would
        // move the tutorial on twice. The return below also keeps the completed stages from being
        // cleared.
        if (!m_NextCall.IsActive())
            m_NextCall = tween::DelayedCall(NextItemDelay, [] { TutorialTriggerManager::Instance().StepDownToNextKeyFrame(); }, false);
        return;
    }
    m_IsLarger = m_IsSmaller = m_IsFather = m_IsCloser = false;
    SetScaleMode(m_MovablePhy, m_FrameMove, true);
    if (m_MovablePhy) m_OriginalScale = m_MovablePhy->CurrentScaleRate;
    // The position is taken at the first drop after enabling and not at later ones, since
    // m_IsFirst is cleared just below.
    if (m_IsFirst && !m_IsOriginSet && m_Interactive) {
        m_OriginalPos = m_Interactive->transform()->localPosition();
        m_IsOriginSet = true;
    }
    m_IsFirst = false;
    TipOnce("clickagain");
}

void MoveTouchPadGuide::Update() {
    if (m_IsUp && Released(false) && m_Interactive) m_Interactive->TriggerAutoSelect();
    if (m_IsFirst || !m_MovablePhy) return;
    if (RunPadStages({m_MovablePhy, m_FrameMove, m_FrameGuideRect, m_IsSelected, TouchePadOperateGuide::ScaleStep,
                      TouchePadOperateGuide::DistanceStep, m_IsLarger, m_IsSmaller, m_IsFather, m_IsCloser,
                      m_OriginalScale, m_MovableZ},
                     [this](const char* id) { TipOnce(id); })) {
        m_IsUp = false;
        // Turns the next drop into the end of the lesson: OnDeselected then schedules the next
        // item instead of restarting the stages.
        m_IsDrop = true;
        TutorialTriggerManager::Instance().ShowTips("clickdrop", TipsDuration);
    }
}

// --- PickUpAndDropGuide ---

void PickUpAndDropGuide::Awake() {
    if (!m_Interactive || !m_Subscriptions.Empty()) return;
    m_Subscriptions.On(m_Interactive, m_Interactive->OnSelected, WhileAlive(this, &PickUpAndDropGuide::OnSelected));
    m_Subscriptions.On(m_Interactive, m_Interactive->OnDeselected, WhileAlive(this, &PickUpAndDropGuide::OnDeselected));
}

void PickUpAndDropGuide::OnEnable() {
    m_Tips.clear();
    m_IsFirst = true;
    m_IsUp = m_IsMoved = m_IsSmaller = m_IsLarger = m_IsDropped = false;
    if (m_MovablePhy) {
        m_MovablePhy->enableFarAndNear = false;
        m_OriginalScale = m_MovablePhy->CurrentScaleRate;
    }
    // This position serves twice: Update measures the first move from it, and SetPos returns the
    // window to its z.
    if (m_Interactive) m_OriginalPos = m_Interactive->transform()->localPosition();
    TutorialTriggerManager::Instance().ShowTips("hello", TipsDuration);
    Show(m_MoveTipObj, false);
    Show(m_IconGroupPanel, true);
    Show(m_MoveRoot, false);
    BindClick(m_IconBtn, WhileAlive(this, &PickUpAndDropGuide::OnIconClick));
}

void PickUpAndDropGuide::OnDestroy() { m_Subscriptions.Clear(); }

void PickUpAndDropGuide::OnSelected() {
    if (m_IsFirst) {
        m_IsSelected = true;
        return;
    }
    m_IsSelected = true;
    Show(m_MoveTipObj, true);
    // Scaling is judged only from a pick-up made after the move has been noticed, so carrying the
    // window away and swiping in that same hold does not count.
    if (m_IsMoved) m_IsUp = true;
}

void PickUpAndDropGuide::OnDeselected() {
    m_IsSelected = false;
    Show(m_MoveTipObj, false);
    if (m_IsDropped) TutorialTriggerManager::Instance().ShowTips("adjust_nosepad", TipsDuration);
    else TipOnce("clickagain");
    // Set after the choice above, so the first drop gives "clickagain" and later ones the other
    // tip.
    m_IsDropped = true;
    m_IsFirst = false;
    // Every drop starts the scale stages again.
    m_IsSmaller = m_IsLarger = false;
    if (m_MovablePhy) {
        m_MovablePhy->enableScale = true;
        m_MovablePhy->enableFarAndNear = false;
        m_OriginalScale = m_MovablePhy->CurrentScaleRate;
    }
}

void PickUpAndDropGuide::Update() {
    if (m_IsFirst || !m_MovablePhy || !m_Interactive) return;
    if (!m_IsMoved) {
        // The distance is measured in local coordinates from the position at enabling. Scale
        // checks begin in a later frame at the earliest, because this branch always returns.
        if (engine::Vector3::Distance(m_Interactive->transform()->localPosition(), m_OriginalPos) > MoveDistance) m_IsMoved = true;
        return;
    }
    if (!m_IsUp || m_IsLarger) return;
    const float rate = m_MovablePhy->CurrentScaleRate;
    if (!m_IsSmaller) {
        // Growth is undone at this stage: with a reference of 1.0, a rate of 1.1 is set back to
        // 1.0, so the shrink has to start from the reference. The test below reads the rate from
        // the window again because the local copy may be out of date by then.
        if (rate > m_OriginalScale) m_MovablePhy->ForceSetScaleRate(m_OriginalScale);
        if (TouchPadBeyond(m_OriginalScale, m_MovablePhy->CurrentScaleRate, ShrinkStep)) {
            m_IsSmaller = true;
            m_OriginalScale = m_MovablePhy->CurrentScaleRate;
            TipOnce("phone_controller");
        }
        return;
    }
    // The mirror of the stage above: the shrunken size is now the lower limit, and growth is
    // measured from it.
    if (rate < m_OriginalScale) m_MovablePhy->ForceSetScaleRate(m_OriginalScale);
    if (TouchPadBeyond(m_MovablePhy->CurrentScaleRate, m_OriginalScale, GrowStep)) {
        m_IsLarger = true;
        // Swipes now change the distance instead of the size. With m_IsLarger set, Update returns
        // early until a drop clears the stages.
        m_MovablePhy->enableScale = false;
        m_MovablePhy->enableFarAndNear = true;
        TipOnce("reset_laser");
    }
}

void PickUpAndDropGuide::SetPos() {
    // Once distance mode is on the window is left alone, as restoring z here would undo each push
    // or pull. Before that, a local position of (130, 250, 9) becomes (120, 200) with the z
    // recorded at enabling.
    if (!m_Interactive || (m_MovablePhy && m_MovablePhy->enableFarAndNear)) return;
    const engine::Ref<engine::Transform> window = m_Interactive->transform();
    const engine::Vector3 local = window->localPosition();
    window->SetLocalPosition(engine::Vector3(std::clamp(local.x, -150.0f, 120.0f), std::clamp(local.y, -70.0f, 200.0f), m_OriginalPos.z));
}

void PickUpAndDropGuide::SetObjState() {
    const bool any = m_IsMoved || m_IsSmaller || m_IsLarger;
    Show(m_MoveTipObj, any);
    Show(m_TipsText, !any);
    // Growth is reached only after shrinking, so this label stays on beside the one for the larger
    // size. The general tip gives way as soon as one stage has been passed.
    Show(m_SmallTextObj, m_IsSmaller);
    Show(m_LagerTextObj, m_IsLarger);
    Show(m_FarTextObj, m_IsLarger && m_MovablePhy && m_MovablePhy->enableFarAndNear);
    Show(m_CloserTextObj, m_IsLarger && m_MovablePhy && m_MovablePhy->enableFarAndNear);
}

// --- TouchePadOperateHandle ---

void TouchePadOperateHandle::OnEnable() {
    // The four flags also give the order of the stages, so clearing them sends the next Update
    // back to growing.
    m_IsLarger = m_IsSmaller = m_IsFather = m_IsCloser = false;
    if (!m_MovablePhy) return;
    m_MovablePhy->enableFarAndNear = false;
    m_MovableZ = m_MovablePhy->ControlZDistance();
    m_OriginalScale = m_MovablePhy->CurrentScaleRate;
}

void TouchePadOperateHandle::Update() {
    // Comes before the window check, so a trigger release is answered at every stage and even
    // without a movable window.
    if (m_Interactive && ZVInput::GetButtonUp(ControllerButton::TRIGGER)) m_Interactive->TriggerAutoSelect();
    if (!m_MovablePhy) return;
    MoveablePhysicsObject& window = *m_MovablePhy.Get();
    // The chain allows one stage a frame in a fixed order: grow, shrink, push, pull. Within a
    // stage, a change in the wrong direction is set back to the reference before the test.
    if (!m_IsLarger) {
        if (window.CurrentScaleRate < m_OriginalScale) window.ForceSetScaleRate(m_OriginalScale);
        if (TouchPadBeyond(window.CurrentScaleRate, m_OriginalScale, GrowStep)) {
            m_IsLarger = true;
            // Shrinking is counted from the grown size. With a shrink step of 0.2 and growth
            // passed at 1.3, the rate has to fall below about 1.1.
            m_OriginalScale = window.CurrentScaleRate;
            engine::Debug::LogError("-----------------IsLarger");
        }
    } else if (!m_IsSmaller) {
        if (window.CurrentScaleRate > m_OriginalScale) window.ForceSetScaleRate(m_OriginalScale);
        if (TouchPadBeyond(m_OriginalScale, window.CurrentScaleRate, ShrinkStep)) {
            m_IsSmaller = true;
            engine::Debug::LogError("-----------------IsSmaller");
            window.enableScale = false;
            window.enableFarAndNear = true;
            // Read as distance mode comes on, replacing the value from OnEnable, so that pushing
            // is measured from where the window is now.
            m_MovableZ = window.ControlZDistance();
        }
    } else if (!m_IsFather) {
        if (window.ControlZDistance() < m_MovableZ) window.SetControlZDistance(m_MovableZ);
        if (TouchPadBeyond(window.ControlZDistance(), m_MovableZ, DistanceStep)) {
            m_IsFather = true;
            m_MovableZ = window.ControlZDistance();
            engine::Debug::LogError("-----------------m_IsFather");
        }
    } else if (!m_IsCloser) {
        if (window.ControlZDistance() > m_MovableZ) window.SetControlZDistance(m_MovableZ);
        if (TouchPadBeyond(m_MovableZ, window.ControlZDistance(), DistanceStep)) {
            m_IsCloser = true;
            engine::Debug::LogError("-----------------m_IsCloser");
            // Scaling returns while distance mode stays on. With all four flags set no branch
            // applies any more, so the window moves freely until the next OnEnable.
            window.enableScale = true;
        }
    }
}

}  // namespace dirudu
