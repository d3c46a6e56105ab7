/*
 * Times a milestone sign from its start to its hiding, with ride seconds as the only clock. A
 * derived ShowTimeMilestone finds and shows its sign, then calls Begin; from then on UpdateTime
 * moves the sign, completes the milestone once and hides the sign later. The base class holds the
 * timing, while the derived classes supply the sign through Sign and the badge through
 * CompleteMilestone. The badge closes on a separate delay timer, so hiding the sign does not close
 * it.
 */
#include "apps/riding/panels/MilestoneMediators.h"

#include "apps/riding/BicycleCommon.h"
#include "apps/riding/BicycleUIManager.h"
#include "apps/riding/panels/MilestoneCompleteView.h"
#include "apps/riding/panels/MilestoneView.h"
#include "engine/core/Transform.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/timing/DelayActionManager.h"

namespace dirudu {

namespace {

// Gives an empty reference when the manager or the panel is absent or the panel is of another
// type.
template <class T>
engine::Ref<T> PanelOf(EActionType type) {
    engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance();
    return manager ? engine::Ref<T>(dynamic_cast<T*>(manager->GetWidgetPanel(type).Get())) : engine::Ref<T>();
}

template <class T>
void CloseLater(const engine::Ref<T>& badge) {
    engine::Ref<DelayActionManager> timers = DelayActionManager::Instance();
    if (!timers) return;
    // The callback holds its own reference and tests it, since the badge may be destroyed during
    // the two seconds.
    timers->AddDelayEvent(
        [badge] {
            if (badge) badge.Get()->Close();
        },
        MilestoneMediator::kBadgeSeconds);
}

}  // namespace

void MilestoneMediator::OnRegister() {
    engine::Ref<BicycleCommon> common = BicycleCommon::Instance();
    if (!common) return;
    // The handler captures a bare this, so OnRemove has to unsubscribe it before the mediator is
    // destroyed.
    m_ProgressToken = common->ChangeProgressEvent.Subscribe([this](ProgressState from, ProgressState) {
        if (from == ProgressState::Cycling) HideTimeMilestone();
    });
}

void MilestoneMediator::OnRemove() {
    if (m_ProgressToken == 0) return;
    if (engine::Ref<BicycleCommon> common = BicycleCommon::Instance()) common->ChangeProgressEvent.Unsubscribe(m_ProgressToken);
    m_ProgressToken = 0;
}

void MilestoneMediator::Begin(float showTimeNode, float coastTime) {
    m_IsShow = true;
    m_CoastTime = coastTime;
    m_ShowTimeNode = showTimeNode;
    // Rearms the completion, letting the same mediator serve one milestone after another.
    m_IsReachTarget = false;
}

void MilestoneMediator::UpdateTime(float tickTime) {
    if (!m_IsShow) return;
    MilestoneView* sign = Sign();
    // Seconds since the sign's start. With a start at 590 and a coast of 10, ride second 595 gives
    // 5, second 600 reaches the milestone and the first tick past 603 hides the sign.
    const float shown = tickTime - m_ShowTimeNode;
    if (sign != nullptr) sign->UpdatePosition(shown);
    if (!m_IsReachTarget) {
        // Frame times seldom hit the moment exactly, hence the comparison with >=; the flag then
        // keeps the burst and the badge to a single run.
        if (shown >= m_CoastTime) {
            if (sign != nullptr) sign->ReachTarget();
            m_IsReachTarget = true;
            CompleteMilestone(tickTime);
        }
    } else if (shown - m_CoastTime > kHideAfterSeconds) {
        HideTimeMilestone();
    }
}

void MilestoneMediator::HideTimeMilestone() {
    // Tests m_IsShow before it is cleared, so a sign that is not running is not closed again.
    if (MilestoneView* sign = Sign(); sign != nullptr && m_IsShow) sign->Close();
    m_IsShow = false;
}

MilestoneView* TimeMilestoneMediator::Sign() { return m_Widget.Get(); }

void TimeMilestoneMediator::ShowTimeMilestone(float time, float coastTime) {
    if (!m_Widget) m_Widget = PanelOf<TimeMilestoneWidget>(EActionType::TimeMilestoneWidget);
    if (!m_Widget) {
        ZVLogger::Error("[bicycle] TimeMilestoneWidget ==null!");
        return;
    }
    m_Widget->ShowMilestone(time);
    // The start is reckoned back from the milestone: 600 with a coast of 10 gives 590. A call that
    // comes a little late thus shifts the sign along its path, not the moment it arrives.
    Begin(time - coastTime, coastTime);
}

void TimeMilestoneMediator::CompleteMilestone(float tickTime) {
    if (!m_CompleteWidget) m_CompleteWidget = PanelOf<TimeMilestoneCompleteWidget>(EActionType::TimeMilestoneCompleteWidget);
    if (!m_CompleteWidget || !m_Widget) return;
    const engine::Ref<engine::Transform> sign = m_Widget->transform();
    // The badge stands 0.5 above the sign and 0.2 to its left. The tick may lie just past the
    // milestone, but rounding to minutes hides that: 600.02 still reads 10.
    m_CompleteWidget->ShowUI(tickTime, sign->position() + engine::Vector3::up * 0.5f - sign->right() * 0.2f, sign->rotation());
    CloseLater(m_CompleteWidget);
}

MilestoneView* CaloriesMilestoneMediator::Sign() { return m_Widget.Get(); }

void CaloriesMilestoneMediator::ShowTimeMilestone(int caloriesValue, float showTimeNode, float coastTime) {
    if (!m_Widget) m_Widget = PanelOf<CaloriesMilestoneWidget>(EActionType::CaloriesMilestoneWidget);
    if (!m_Widget) {
        ZVLogger::Error("[bicycle] CaloriesMilestoneWidget ==null!");
        return;
    }
    m_Widget->ShowMilestone(caloriesValue);
    // Kept for the badge, because CompleteMilestone is given only the ride time.
    calroiesValue = caloriesValue;
    Begin(showTimeNode, coastTime);
}

void CaloriesMilestoneMediator::CompleteMilestone(float tickTime) {
    (void)tickTime;
    if (!m_CompleteWidget)
        m_CompleteWidget = PanelOf<CaloriesMilestoneCompleteWidget>(EActionType::CaloriesMilestoneCompleteWidget);
    if (!m_CompleteWidget || !m_Widget) return;
    const engine::Ref<engine::Transform> sign = m_Widget->transform();
    // Placed 0.3 up and to the right, the opposite side from the time badge.
    m_CompleteWidget->ShowUI(calroiesValue, sign->position() + engine::Vector3::up * 0.3f + sign->right() * 0.2f, sign->rotation());
    CloseLater(m_CompleteWidget);
}

}  // namespace dirudu
