#pragma once

#include <any>
#include <cstdint>
#include <vector>

#include "ui/views/state/IState.h"

namespace dirudu {

// Nothing of the riding application shown: the home page's panels are closed.
class NoneState : public IState {
public:
    std::uint32_t GetStateID() const override { return 0; }
    void OnEnter(StateMachine& machine, IState* prevState, const std::vector<std::any>& param) override;
    void OnLeave(IState* nextState, const std::vector<std::any>& param) override {
        (void)nextState;
        (void)param;
    }
};

// The home page: the route list and its title. The very first entry finds the page built by the
// opening; every later one shows it again 0.2 s after the switch, making it anew when it is gone.
class BicycleHomePage : public IState {
public:
    static constexpr float kDisplayDelay = 0.2f;

    std::uint32_t GetStateID() const override { return 1; }
    void OnEnter(StateMachine& machine, IState* prevState, const std::vector<std::any>& param) override;
    void OnLeave(IState* nextState, const std::vector<std::any>& param) override;

    // The display step.
    static void ShowHomePage();
};

// A route chosen: its video is readied on the player that holds it (else the first) and the
// readiness panel opens 0.2 s later.
class BicycleReady : public IState {
public:
    static constexpr float kPanelDelay = 0.2f;

    std::uint32_t GetStateID() const override { return 2; }
    void OnEnter(StateMachine& machine, IState* prevState, const std::vector<std::any>& param) override;
    void OnLeave(IState* nextState, const std::vector<std::any>& param) override;
};

// The ride: the route video plays on the large curved screen. An owner's entry with a route
// readies it on the first player (a forced re-entry keeps the current one); an invitee's entry
// ([route, player, position in ms, play state]) seeks to the sharer's position and pauses there
// when the sharer's video was paused, then shows the ride screen's invitee view. The owner's ride
// screen opens 0.3 s after the start.
class BicycleRiding : public IState {
public:
    static constexpr float kPanelDelay = 0.3f;

    std::uint32_t GetStateID() const override { return 3; }
    void OnEnter(StateMachine& machine, IState* prevState, const std::vector<std::any>& param) override;
    void OnLeave(IState* nextState, const std::vector<std::any>& param) override;
};

// The ride is over (param1 its `MediaPlayerStopType`): this device's own ride sends its end and is
// saved with the ridden routes; an invitee's is not. The summary opens 0.3 s later with the time
// ridden (since joining, for an invitee) and the route's cover.
class BicycleRideCompleted : public IState {
public:
    static constexpr float kSummaryDelay = 0.3f;

    std::uint32_t GetStateID() const override { return 4; }
    void OnEnter(StateMachine& machine, IState* prevState, const std::vector<std::any>& param) override;
    void OnLeave(IState* nextState, const std::vector<std::any>& param) override;

    static void ShowSummary();
};

}  // namespace dirudu
