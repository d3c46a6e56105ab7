#pragma once

#include <functional>
#include <memory>
#include <string>

#include "apps/riding/BicycleCommon.h"
#include "mvc/Mediator.h"

namespace dirudu {

class BicycleDataProxy;
class RidingDataProxy;

// The ride screen's mediator ("RidingMediator"): the per-frame ride update, the automatic end once
// the route video has finished (sent once however long the finished state lasts), the player's
// controls and the resolution steps. Main thread.
class RidingMediator : public mvc::Mediator {
public:
    static constexpr const char* NAME = "RidingMediator";

    RidingMediator() : mvc::Mediator(NAME) {}

    void UpdateRidingData(bool isInvitee, float beginSecond);
    bool IsPlaying();
    bool IsFinished();
    void Play();
    void Pause();
    void Stop();
    float GetCurrentPlaySecond();
    float GetDurationLengthSecond();
    void SendRideComplete(MediaPlayerStopType stopType);
    // The label of the new resolution; `max` (`min`) tells whether the end is reached. `callback`
    // runs once the player has taken the route's address at it.
    std::string RaiseResolution(bool& max, std::function<void()> callback);
    std::string DropResolution(bool& min, std::function<void()> callback);
    // The current route's, none without the ride's data.
    const char* GetCurrentPlayingResolution();
    void UpdateBottomWhenOpen();
    // The right panel's slogan pops up.
    void PopSlogan();

private:
    bool RidingData();
    bool CatalogueData();

    std::shared_ptr<RidingDataProxy> m_RidingDataProxy;
    std::shared_ptr<BicycleDataProxy> m_BicycleDataProxy;
    bool m_IsStop = false;
};

}  // namespace dirudu
