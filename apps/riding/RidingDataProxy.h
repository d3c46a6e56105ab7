#pragma once

#include <functional>
#include <memory>

#include "apps/riding/BicycleItemData.h"
#include "engine/core/Ref.h"
#include "mvc/Proxy.h"

namespace dirudu {

class BicycleDataProxy;
class CaloriesMilestoneMediator;
class MediaPlayerItem;
class TimeMilestoneMediator;

// The ride in progress ("RidingDataProxy"): its time is the route video's playback position
// (from the joining second for an invitee), calories follow at 4.9 kcal a minute, the time and
// calorie thresholds advance as they are passed, and the route's progress is recorded as its
// largest share, 1 at the end. Main thread.
class RidingDataProxy : public mvc::Proxy {
public:
    static constexpr const char* NAME = "RidingDataProxy";

    RidingDataProxy() : mvc::Proxy(NAME) {}

    void SetCurrentMediaPlayer(const std::shared_ptr<BicycleItemData>& itemData, const engine::Ref<MediaPlayerItem>& mediaPlayer);
    // A ride begins: its time counts from here and the thresholds start over.
    void StartPlay();
    void UpdateCurrentData(bool isInvitee, float beginSecond);
    float GetRidingRouteTime() const { return m_TickTimer - m_LastTimer; }
    float GetPlayTimeSecond(bool isInvitee) const;
    float GetCurrentTimeMs() const;
    void SwitchResolution(std::function<void()> action);
    // The application closes: the video stops; a running ride of this device ends and is saved.
    void ExitApp();
    // To the milestone signs, each only while it is not showing.
    void ShowTimeMilestone(float time);
    void ShowCaloriesMilestone(int caloriesValue, float timeNode);
    // To the milestone signs, each only while it is showing.
    void UpdateTimeMilestoneTime(float tickTime);
    void UpdateCaloriesMilestoneTime(float tickTime);

    const engine::Ref<MediaPlayerItem>& CurrentMediaPlayer() const { return m_CurrentMediaPlayer; }
    const std::shared_ptr<BicycleItemData>& CurrentBicycleItemData() const { return m_CurrentBicycleItemData; }
    int NextTime() const { return m_NextTime; }
    int NextCalories() const { return m_NextCalories; }

    int m_ExcitationDeltaTime = 300;
    int m_ExcitationDeltaCalories = 50;
    float m_ExcitationCoastTime = 10.0f;

private:
    bool IsBicycleDataProxyValid();
    bool IsValidTimeMilestoneMediator();
    bool IsValidCaloriesMilestoneMediator();

    engine::Ref<MediaPlayerItem> m_CurrentMediaPlayer;
    std::shared_ptr<BicycleItemData> m_CurrentBicycleItemData;
    std::shared_ptr<BicycleDataProxy> m_BicycleDataProxy;
    std::shared_ptr<TimeMilestoneMediator> m_TimeMilestoneMediator;
    std::shared_ptr<CaloriesMilestoneMediator> m_CaloriesMilestoneMediator;
    float m_TickTimer = 0.0f;
    float m_LastTimer = 0.0f;
    int m_NextTime = 300;
    int m_NextCalories = 50;
    float m_IntiveeBeginTime = 0.0f;
};

// Reads the ride now playing into a ride panel's player and route; false, logged, without the ride's
// proxy or a route.
bool ReadCurrentRide(engine::Ref<MediaPlayerItem>& player, std::shared_ptr<BicycleItemData>& route);

}  // namespace dirudu
