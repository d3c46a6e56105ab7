/*
 * Follows one ride from the playback position of the current video: StartPlay sets the base,
 * repeated UpdateCurrentData calls derive time, milestone signs and progress, and ExitApp closes
 * the ride. SetCurrentMediaPlayer has to come first, since updates without a player do nothing.
 * The data proxy and the milestone mediators are found through the facade on first use and then
 * kept.
 */
#include "apps/riding/RidingDataProxy.h"

#include "apps/riding/BicycleAnalysis.h"
#include "apps/riding/BicycleCommon.h"
#include "apps/riding/BicycleDataProxy.h"
#include "apps/riding/BicycleFacade.h"
#include "apps/riding/BicycleModule.h"
#include "apps/riding/MediaPlayerItem.h"
#include "apps/riding/panels/MilestoneMediators.h"
#include "foundation/logging/ZVLogger.h"

namespace dirudu {

void RidingDataProxy::SetCurrentMediaPlayer(const std::shared_ptr<BicycleItemData>& itemData,
                                            const engine::Ref<MediaPlayerItem>& mediaPlayer) {
    m_CurrentBicycleItemData = itemData;
    m_CurrentMediaPlayer = mediaPlayer;
}

void RidingDataProxy::StartPlay() {
    // m_TickTimer runs on across rides while m_LastTimer marks where this one began, so their
    // difference is the ride's time. Starting at 400 and playing to second 20 gives 420 - 400 =
    // 20.
    m_LastTimer = m_TickTimer;
    m_NextTime = m_ExcitationDeltaTime;
    m_NextCalories = m_ExcitationDeltaCalories;
}

bool RidingDataProxy::IsBicycleDataProxyValid() {
    if (m_BicycleDataProxy) return true;
    // A failed lookup leaves the member empty, so the next call tries again; the two mediator
    // checks below work alike.
    std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
    m_BicycleDataProxy = facade ? facade->RetrieveProxy<BicycleDataProxy>(BicycleDataProxy::NAME) : nullptr;
    return m_BicycleDataProxy != nullptr;
}

void RidingDataProxy::UpdateCurrentData(bool isInvitee, float beginSecond) {
    if (!m_CurrentMediaPlayer) return;
    float progress = 1.0f;
    if (!m_CurrentMediaPlayer->IsFinished()) {
        float t = m_CurrentMediaPlayer->GetCurrentSecond();
        if (isInvitee) {
            // Kept for GetPlayTimeSecond, which subtracts it too: an invitee who joined at second
            // 120 is at 30 when the video is at 150.
            m_IntiveeBeginTime = beginSecond;
            t -= beginSecond;
        }
        m_TickTimer = t + m_LastTimer;
        // Passed thresholds stay passed, a seek back included.
        if (t >= static_cast<float>(m_NextTime) - m_ExcitationCoastTime) ShowTimeMilestone(static_cast<float>(m_NextTime));
        // Advanced after the sign test, so that test still sees the threshold just reached. With
        // 300 and a lead of 10, the sign is asked for from second 290 and the next threshold
        // becomes 600 at second 300.
        if (t >= static_cast<float>(m_NextTime)) m_NextTime += m_ExcitationDeltaTime;
        const float rate = BicycleDataProxy::CaloriesPerMinute / 60.0f;
        // The same lead of 10 seconds, turned into calories: at 4.9 kcal a minute, 50 kcal falls
        // at about second 612 and the sign is due from about 602.
        if (t * rate >= static_cast<float>(m_NextCalories) - rate * m_ExcitationCoastTime) ShowCaloriesMilestone(m_NextCalories, t);
        if (t * rate >= static_cast<float>(m_NextCalories)) m_NextCalories += m_ExcitationDeltaCalories;
        UpdateTimeMilestoneTime(t);
        UpdateCaloriesMilestoneTime(t);
        const float duration = m_CurrentMediaPlayer->GetDurationSecond();
        progress = duration > 0.0f ? t / duration : 0.0f;
    }
    // A finished video skips the block above and reports 1, leaving the ride's time at its last
    // value.
    if (IsBicycleDataProxyValid()) m_BicycleDataProxy->UpdateCurrentDataProgress(progress);
}

bool RidingDataProxy::IsValidTimeMilestoneMediator() {
    if (m_TimeMilestoneMediator) return true;
    std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
    m_TimeMilestoneMediator = facade ? facade->RetrieveMediator<TimeMilestoneMediator>(TimeMilestoneMediator::NAME) : nullptr;
    return m_TimeMilestoneMediator != nullptr;
}

bool RidingDataProxy::IsValidCaloriesMilestoneMediator() {
    if (m_CaloriesMilestoneMediator) return true;
    std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
    m_CaloriesMilestoneMediator =
        facade ? facade->RetrieveMediator<CaloriesMilestoneMediator>(CaloriesMilestoneMediator::NAME) : nullptr;
    return m_CaloriesMilestoneMediator != nullptr;
}

void RidingDataProxy::ShowTimeMilestone(float time) {
    if (IsValidTimeMilestoneMediator() && !m_TimeMilestoneMediator->IsShow())
        m_TimeMilestoneMediator->ShowTimeMilestone(time, m_ExcitationCoastTime);
}

void RidingDataProxy::ShowCaloriesMilestone(int caloriesValue, float timeNode) {
    if (IsValidCaloriesMilestoneMediator() && !m_CaloriesMilestoneMediator->IsShow())
        m_CaloriesMilestoneMediator->ShowTimeMilestone(caloriesValue, timeNode, m_ExcitationCoastTime);
}

void RidingDataProxy::UpdateTimeMilestoneTime(float tickTime) {
    if (IsValidTimeMilestoneMediator() && m_TimeMilestoneMediator->IsShow()) m_TimeMilestoneMediator->UpdateTime(tickTime);
}

void RidingDataProxy::UpdateCaloriesMilestoneTime(float tickTime) {
    if (IsValidCaloriesMilestoneMediator() && m_CaloriesMilestoneMediator->IsShow()) m_CaloriesMilestoneMediator->UpdateTime(tickTime);
}

float RidingDataProxy::GetPlayTimeSecond(bool isInvitee) const {
    if (!m_CurrentMediaPlayer) return 0.0f;
    return m_CurrentMediaPlayer->GetCurrentSecond() - (isInvitee ? m_IntiveeBeginTime : 0.0f);
}

float RidingDataProxy::GetCurrentTimeMs() const { return m_CurrentMediaPlayer ? m_CurrentMediaPlayer->GetCurrentTimeMs() : 0.0f; }

void RidingDataProxy::SwitchResolution(std::function<void()> action) {
    if (!m_CurrentMediaPlayer || !m_CurrentBicycleItemData) return;
    // Without a URL the action is dropped, not called.
    if (std::optional<std::string> url = m_CurrentBicycleItemData->GetCurrentResolutionsUrl(true))
        m_CurrentMediaPlayer->SwitchViewPath(*url, std::move(action));
}

void RidingDataProxy::ExitApp() {
    if (m_CurrentMediaPlayer) {
        m_CurrentMediaPlayer->MuteAudio(true);
        m_CurrentMediaPlayer->Stop();
    }
    engine::Ref<BicycleCommon> common = BicycleCommon::Instance();
    // An invitee, or a state other than Cycling, has had the video stopped above but records
    // nothing; past this line a ride of this device is under way.
    if (BicycleModule::s_ShareInvitee || !common || common->CurrentProgressState() != ProgressState::Cycling) return;
    BicycleAnalysis::EndRide(BicycleAnalysis::EndRideType::USER_STOP);
    BicycleAnalysis::EndRide(m_TickTimer - m_LastTimer);
    if (IsBicycleDataProxyValid()) m_BicycleDataProxy->SaveTraceBicycleData();
}

bool ReadCurrentRide(engine::Ref<MediaPlayerItem>& player, std::shared_ptr<BicycleItemData>& route) {
    std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
    std::shared_ptr<RidingDataProxy> riding = facade ? facade->RetrieveProxy<RidingDataProxy>(RidingDataProxy::NAME) : nullptr;
    if (!riding) {
        ZVLogger::Error("[bicycle] RidingDataProxy ==null!");
        return false;
    }
    // Written before the route is checked, so the caller's player may have changed although the
    // result is false; it may also be empty when the result is true.
    player = riding->CurrentMediaPlayer();
    route = riding->CurrentBicycleItemData();
    if (!route) {
        ZVLogger::Error("[bicycle] m_BicycleItemData==null!");
        return false;
    }
    return true;
}

}  // namespace dirudu
