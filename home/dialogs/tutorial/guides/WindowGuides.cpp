/*
 * Drives two window lessons of the tutorial from the events of the windows' interactive items,
 * plus two small helpers that log a shown page and take a package name. Each lesson resets its
 * flags and subscribes in OnEnable, then lets select, deselect, click or trigger callbacks move it
 * from step to step, while Update handles only the home button or the growing background. Progress
 * lives in plain flags and in which objects are active, so the order in which callbacks change
 * them matters. Both lessons hand over to TutorialTriggerManager after a final drop, and leave
 * their item events in OnDisable.
 */
#include "home/dialogs/tutorial/guides/WindowGuides.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "home/dialogs/tutorial/TutorialPhoneView.h"
#include "home/dialogs/tutorial/TutorialTriggerManager.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/ZVInput.h"
#include "tween/DelayedCall.h"
#include "ui/audio/SEManager.h"

namespace dirudu {

namespace {

void Tip(const char* id) { TutorialTriggerManager::Instance().ShowTips(id, 2.0f); }

void Paint(const engine::Ref<engine::SpriteRenderer>& sprite, const engine::Color& colour) {
    if (sprite) sprite->SetColor(colour);
}

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// Clears former subscriptions before making new ones, so a repeated enable leaves one handler per
// event. Both windows start in their out colours, since no hover event has come yet to paint them.
void OpenOtherWindowGuide::OnEnable() {
    Show(m_IconGroupPanel, false);
    Show(m_NewWindowObj, false);
    Tip("click_home");
    m_IsFirst = true;
    m_IsSecond = false;
    Unsubscribe();
    Subscribe(m_NewObjInter, true);
    Subscribe(m_ObjInter, false);
    if (m_NewWindowObj) m_PosZ = m_NewWindowObj->transform()->localPosition().z;
    Paint(m_SpriteRender, m_OutColorOld);
    Paint(m_SpriteRenderNew, m_OutColor);
    InitEvent();
}

void OpenOtherWindowGuide::OnDisable() { Unsubscribe(); }

// A pending step captures nothing of the guide and would still advance the tutorial after the
// guide is gone, so it is killed here.
void OpenOtherWindowGuide::OnDestroy() {
    Unsubscribe();
    if (m_NextCall.IsActive()) m_NextCall.Kill();
}

// Registers the colour and hint handlers for one window; `second` picks the newly opened one,
// whose drop also ends the lesson. Each handler gets the guide as an argument and runs only while
// the reference to it still holds. A null item adds no entry.
void OpenOtherWindowGuide::Subscribe(const engine::Ref<ARInteractiveItem>& item, bool second) {
    if (!item) return;
    engine::Ref<OpenOtherWindowGuide> self(this);
    Subscription subscription{item, {}};
    const auto on = [&](engine::Event<>& event, auto action) {
        subscription.tokens.emplace_back(&event, event.Subscribe([self, action] {
            if (self) action(*self.Get());
        }));
    };
    if (second) {
        on(item->OnHover, [](OpenOtherWindowGuide& g) { Paint(g.m_SpriteRenderNew, g.m_HoverColor); });
        on(item->OnOut, [](OpenOtherWindowGuide& g) { Paint(g.m_SpriteRenderNew, g.m_OutColor); });
        on(item->OnSelected, [](OpenOtherWindowGuide& g) {
            Paint(g.m_SpriteRenderNew, g.m_HoverColor);
            // m_IsFirst stays true until the first drop; OnIconClick shows the hint itself for
            // that first hold, so only later pick-ups show it here.
            if (!g.m_IsFirst) Show(g.m_MoveTipObj, true);
        });
        on(item->OnDeselected, [](OpenOtherWindowGuide& g) {
            Paint(g.m_SpriteRenderNew, g.m_OutColor);
            g.m_IsFirst = false;
            Show(g.m_MoveTipObj, false);
            // Restarts the wait, so that quick repeated drops advance the tutorial once: drops at
            // 0 s and 0.6 s give a single step at 1.6 s.
            if (g.m_NextCall.IsActive()) g.m_NextCall.Kill();
            g.m_NextCall = tween::DelayedCall(1.0f, [] { TutorialTriggerManager::Instance().StepDownToNextKeyFrame(); }, false);
        });
    } else {
        on(item->OnHover, [](OpenOtherWindowGuide& g) { Paint(g.m_SpriteRender, g.m_HoverColorOld); });
        on(item->OnSelected, [](OpenOtherWindowGuide& g) { Paint(g.m_SpriteRender, g.m_HoverColorOld); });
        on(item->OnOut, [](OpenOtherWindowGuide& g) { Paint(g.m_SpriteRender, g.m_OutColorOld); });
        on(item->OnDeselected, [](OpenOtherWindowGuide& g) { Paint(g.m_SpriteRender, g.m_OutColorOld); });
    }
    m_Subscriptions.push_back(std::move(subscription));
}

// The stored event pointers point into the item, so they may be followed only while the item still
// exists; entries of a vanished item are just discarded.
void OpenOtherWindowGuide::Unsubscribe() {
    for (Subscription& subscription : m_Subscriptions)
        if (subscription.item)
            for (auto& [event, token] : subscription.tokens) event->Unsubscribe(token);
    m_Subscriptions.clear();
}

void OpenOtherWindowGuide::InitEvent() {
    if (!m_IconBtn) return;
    // Clears the button first, because OnEnable comes through here each time and one click must
    // run OnIconClick once. This also removes listeners added elsewhere.
    m_IconBtn->onClick().RemoveAllListeners();
    engine::Ref<OpenOtherWindowGuide> self(this);
    m_IconBtn->onClick().AddListener([self] {
        if (self) self->OnIconClick();
    });
}

void OpenOtherWindowGuide::Update() {
    // The inactive-panel test makes a held button act once: showing the panel turns the condition
    // false for the next frame.
    if (ZVInput::GetButton(ControllerButton::HOME) && m_IconGroupPanel && !m_IconGroupPanel->activeSelf()) {
        Show(m_IconGroupPanel, true);
        Tip("clickicon");
    }
}

void OpenOtherWindowGuide::OnIconClick() {
    Show(m_IconGroupPanel, false);
    Show(m_NewWindowObj, true);
    Show(m_MoveTipObj, true);
    if (m_NewObjInter) m_NewObjInter->TriggerAutoSelect();
    m_IsFirst = true;
    Tip("place");
}

// Clamps x and y in local space and keeps the depth, which is also stored in m_PosZ. With the
// default limits, (-600, 300, 5) becomes (-500, 260, 5).
void OpenOtherWindowGuide::SetLimitObj(const engine::Ref<engine::Transform>& trans) {
    if (!trans) return;
    const engine::Vector3 local = trans->localPosition();
    m_PosZ = local.z;
    trans->SetLocalPosition(engine::Vector3(std::clamp(local.x, m_PosLeftX, m_PosRightX), std::clamp(local.y, m_PosBttomY, m_PosTopY), m_PosZ));
}

namespace {

// Logs whole seconds of unscaled time, rounded down: 12.8 s is reported as 12. Without an
// analytics system nothing is logged.
void Duration(const char* name, float since) {
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System())
        analytics->LogEvent(name, "duration", std::floor(static_cast<double>(engine::Time::unscaledTime() - since)));
}

void Dissolve() {
    if (engine::Ref<SEManager> effects = SEManager::Instance()) effects->Play("Tutorial_click_dissolve.wav", 1.0f, 0.0f, 1.0f, false);
}

void Phone(PhoneState state) { TutorialPhoneViewHelper::Instance().SetPhoneViewState(state); }

}  // namespace

void AdjustOperateGuide::OnEnable() {
    Tip("windowpickup");
    // m_Subscribed guards against a second pair of handlers; OnDisable clears it even if the item
    // is gone, so the next enable can subscribe afresh.
    if (m_ARInter && !m_Subscribed) {
        engine::Ref<AdjustOperateGuide> self(this);
        m_SelectedToken = m_ARInter->OnSelected.Subscribe([self] {
            if (self) self->OnSelected();
        });
        m_DeselectedToken = m_ARInter->OnDeselected.Subscribe([self] {
            if (self) self->OnDeselected();
        });
        m_Subscribed = true;
    }
    m_IsSelected = false;
    m_IsFirstSelected = false;
    Show(m_EffectObj, true);
    SetObjState(false, false);
    Show(m_MoveTipObj, false);
    Phone(PhoneState::ClickPad);
    m_IsBg = false;
    SetBgHeight(0.0f);
    // This clock starts with the lesson, while m_LogTime starts at the first pick-up and restarts
    // at the far frame.
    m_LogTimeDurate = engine::Time::unscaledTime();
}

void AdjustOperateGuide::OnDisable() {
    if (!m_Subscribed) return;
    if (m_ARInter) {
        m_ARInter->OnSelected.Unsubscribe(m_SelectedToken);
        m_ARInter->OnDeselected.Unsubscribe(m_DeselectedToken);
    }
    m_Subscribed = false;
}

// The active frame also marks the current stage, because OnTriggerEnter accepts a frame only while
// it is active.
void AdjustOperateGuide::SetObjState(bool isFar, bool isLast) {
    Show(m_FarFrameObj, isFar);
    Show(m_LastFrameObj, isLast);
}

void AdjustOperateGuide::SetDelected() {
    TutorialTriggerManager::Instance().SetNextDelay(1.0f);
    Dissolve();
}

// Measures both axes together: differences of 0.03 and 0.04 give 0.05 and pass, while 0.08 and
// 0.08 give about 0.113 and fail.
bool AdjustOperateGuide::IsSizeDistance(const engine::Vector3& a, const engine::Vector3& b) {
    return std::hypot(a.x - b.x, a.y - b.y) <= SizeTolerance;
}

// True when a exceeds b by less than the tolerance on both axes; any smaller size passes too.
// Against 1.0, 1.05 passes and 1.2 fails.
bool AdjustOperateGuide::IsSizeSmall(const engine::Vector3& a, const engine::Vector3& b) {
    return a.x - b.x < SizeTolerance && a.y - b.y < SizeTolerance;
}

// The mirror of IsSizeSmall: a may fall short of b by less than the tolerance, and any larger size
// passes. Against 1.5, 1.45 passes and 1.3 fails.
bool AdjustOperateGuide::IsSizeBig(const engine::Vector3& a, const engine::Vector3& b) {
    return b.x - a.x < SizeTolerance && b.y - a.y < SizeTolerance;
}

void AdjustOperateGuide::OnSelected() {
    Show(m_EffectObj, false);
    // Only the first pick-up starts the frame stages and forbids dropping; later ones just bring
    // back the hint and the background.
    if (!m_IsFirstSelected) {
        m_IsSelected = true;
        if (m_ARInter) m_ARInter->IsAllowDrop = false;
        Tip("windowadjust1");
        SetObjState(true, false);
        Phone(PhoneState::Adjust);
        Dissolve();
        TutorialTriggerManager::Instance().SetNextDelay(60.0f);
        if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) analytics->LogEvent("vezaruvuzer_tutorial_pickup_window");
        m_LogTime = engine::Time::unscaledTime();
        m_IsFirstSelected = true;
    }
    Show(m_MoveTipObj, true);
    m_IsBg = true;
}

void AdjustOperateGuide::OnDeselected() {
    // m_IsSelected does not mean "held now": it stays true from the first pick-up until the last
    // frame is matched, so only a drop after that finishes the lesson.
    if (m_IsFirstSelected && !m_IsSelected) {
        SetDelected();
        Duration("vezaruvuzer_tutorial_drop_window", m_LogTimeDurate);
        m_LogTimeDurate = 0.0f;
    }
    Show(m_MoveTipObj, false);
    m_IsBg = false;
}

void AdjustOperateGuide::Update() {
    // Grows at 600 units a second, so the default 320 takes about 0.53 s. A drop halfway stops the
    // growth and the next pick-up resumes it from the current height.
    if (!m_IsBg || m_CurrentBgHeight > m_BgHeight) return;
    float height = m_CurrentBgHeight + engine::Time::deltaTime() * 600.0f;
    if (height >= m_BgHeight) {
        height = m_BgHeight;
        m_IsBg = false;
    }
    SetBgHeight(height);
}

void AdjustOperateGuide::SetBgHeight(float height) {
    m_CurrentBgHeight = height;
    if (m_BgRectTrans) m_BgRectTrans->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

void AdjustOperateGuide::OnTriggerEnter(const engine::Ref<engine::Collider>& other) {
    if (!other) return;
    const engine::Ref<engine::SceneObject> frame = other->sceneObject();
    const engine::Vector3 window = transform()->localScale();
    const auto pulse = [] { ZVInput::TriggerHapticVibration(0.1f, 200.0f, 0.8f); };
    // The far frame must be matched first: this branch activates the last frame, which the other
    // branch requires to be active.
    if (frame == m_FarFrameObj && m_FarFrameObj->activeSelf() && IsSizeBig(window, frame->transform()->localScale())) {
        SetObjState(false, true);
        Tip("windowadjust2");
        pulse();
        Duration("vezaruvuzer_tutorial_window_adjust1", m_LogTime);
        m_LogTime = engine::Time::unscaledTime();
    } else if (frame == m_LastFrameObj && m_LastFrameObj->activeSelf() && IsSizeSmall(window, frame->transform()->localScale())) {
        Tip("windowdrop");
        SetObjState(false, false);
        m_IsSelected = false;
        // Dropping is allowed again only here, together with clearing m_IsSelected, so the drop
        // that follows counts as the final one.
        if (m_ARInter) m_ARInter->IsAllowDrop = true;
        Phone(PhoneState::ClickPad);
        pulse();
        Duration("vezaruvuzer_tutorial_window_adjust2", m_LogTime);
        m_LogTime = 0.0f;
    }
}

void AddAppFromDrawer::OnEnable() {
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) analytics->LogEvent("vezaruvuzer_tutorial_add_app");
}

// A missing "param" key leaves focusPackageName as it was.
void TutorialGroupPageOne::ReceiveParam(const std::map<std::string, std::string>& param) {
    // Without the base's logging: the page only takes its package.
    if (const auto found = param.find("param"); found != param.end()) focusPackageName = found->second;
}

}  // namespace dirudu
