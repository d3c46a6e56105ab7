#pragma once

#include <any>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

// What a shared ride asks of the riding application, which ranks above the share: the ride's
// route and playback for the begin data, a received route record read for "Event_Bicycle_Open",
// the ride screen's media states, stop and hover, the ride's state, and the places the share's
// panels go. The riding library registers its implementation at start-up; without one no ride is
// shared. Main thread.
class SharedRide {
public:
    struct Playback {
        // Milliseconds into the route video.
        float processMs = 0.0f;
        bool playing = false;
    };

    virtual ~SharedRide() = default;

    // The current route as a shared ride's route record, keys in their order; none without a route.
    virtual std::optional<nlohmann::ordered_json> CurrentRouteRecord() const = 0;
    // The current route video's position and state; none without a player.
    virtual std::optional<Playback> CurrentPlayback() const = 0;
    // A received route record as "Event_Bicycle_Open" takes it; empty (and logged) when a key is missing.
    virtual std::any ReadRouteRecord(const nlohmann::json& record) const = 0;

    // The ride screen: 0 pause, 1 play, 2 stop and end the ride; others nothing.
    virtual void MediaPlayerState(int state) = 0;
    // The ride screen's stop button, as the wearer presses it.
    virtual void PressStop() = 0;
    // The ride screen's move button and hover collider.
    virtual void SwitchHoverState(bool state) = 0;

    virtual bool IsCycling() const = 0;
    virtual bool IsRideComplete() const = 0;
    // A ride under way ends without its summary.
    virtual void LeaveCycling() = 0;
    virtual void BackToHomePage() = 0;

    // The riding views' root, under which the share's canvas stands; none while the riding scene is away.
    virtual engine::Ref<engine::Transform> RidingRoot() const = 0;
    // The ride screen opened, the place of its bottom parts for the share bar; none without the screen.
    virtual engine::Ref<engine::Transform> OpenBottomView() = 0;
    // The share bar stands in the ride screen: its own share button goes, the riders' figures come.
    virtual void ShareBarShown() = 0;

    static void Register(std::shared_ptr<SharedRide> ride);
    // None before one is registered.
    static SharedRide* Current();
};

}  // namespace dirudu
