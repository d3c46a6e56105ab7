#pragma once

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"

namespace dirudu {

// Shows the async tasks and the config manager: two delays combined with WhenAny and WhenAll, a
// continuation that starts a third, a routine that loads the application configuration and logs
// its name, and a routine that awaits a delay.
class TestTasksScript : public engine::Behaviour {
public:
    void Start() override;

    void RunTaskTest();

private:
    engine::Routine RunConfig();
    engine::Routine RunTaskAsync();
};

}  // namespace dirudu
