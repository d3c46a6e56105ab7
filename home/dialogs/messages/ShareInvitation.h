#pragma once

#include <cstdint>

#include "foundation/dispatch/Delegate.h"

namespace dirudu {

// Where a received share invitation stands.
enum class ShareDataState : std::int32_t {
    None = 0,
    Expired = 1,    // too old, channel gone, or loaded from history
    NotHandle = 2,  // shown, not answered
    ReadyAccept = 3,
    Refuse = 4,
    Accept = 5,
    JoinFail = 6,
    Over = 7,
};
const char* ShareDataStateName(ShareDataState state);

// A received invitation as its inbox entry follows it; the screen share's invitation record is
// one. Main thread.
class ShareInvitation {
public:
    using StateHandler = Delegate<void(ShareDataState, ShareDataState)>;

    virtual ~ShareInvitation() = default;
    virtual ShareDataState State() const = 0;
    // Stores the new state and tells the listeners (old state, new state).
    virtual void ChangeShareState(ShareDataState newState) = 0;
    virtual void AddStateListener(const StateHandler& handler) = 0;
    virtual void RemoveStateListener(const StateHandler& handler) = 0;
};

}  // namespace dirudu
