#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class HomeCenter;

// Raises the engine's pause and resume of the application as "Event_Orvik_OnApplicationPause" on
// behalf of the home centre. It lives on an object of its own, so that the event still comes
// while the home centre's object is inactive: the shutdown command deactivates it and then waits
// for this very event to end the run.
class HomePauseRelay : public engine::Behaviour {
public:
    engine::Ref<HomeCenter> home;

    void OnApplicationPause(bool paused) override;
};

}  // namespace dirudu
