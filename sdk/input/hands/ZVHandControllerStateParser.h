#pragma once

#include <array>
#include <mutex>

#include "sdk/core/hands/HandState.h"
#include "sdk/input/state/ControllerState.h"

namespace dirudu {

// A hand's buttons as a controller's: the trigger is held while the hand pinches with a valid
// pointer; app and home are never held. Down and up compare with the previous update.
class ZVHandControllerStateParser {
public:
    void ParserControllerState(ControllerState& state, const HandState& handState);

private:
    // Trigger, app, home.
    using Buttons = std::array<bool, 3>;

    std::mutex m_Lock;
    Buttons m_ButtonsDown{};
    Buttons m_ButtonsUp{};
    Buttons m_Buttons{};
    Buttons m_Down{};
};

}  // namespace dirudu
