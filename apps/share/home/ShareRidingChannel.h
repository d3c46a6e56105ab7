#pragma once

#include "home/shell/features/riding/RidingApp.h"

namespace dirudu {

// The riding window's view of the share engine's channel: whether the engine is in a channel,
// whether that channel carries a shared ride, and leaving it.
class ShareRidingChannel : public RidingShareChannel {
public:
    bool InRoom() const override;
    // This device rides as a guest of a shared ride.
    bool InShareRide() const override;
    bool IsChannelOwner() const override;
    // Leaves through the engine; the callback gets the leave's result. Nothing without a channel.
    void LeaveChannel(std::function<void(bool)> callback) override;
};

}  // namespace dirudu
