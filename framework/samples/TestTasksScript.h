#pragma once

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"

namespace dirudu {

// Shows the async tasks: two delays combined with WhenAny and WhenAll, a continuation that
// starts a third, and a routine that awaits a delay.
class TestTasksScript : public engine::Behaviour {
public:
    void Start() override;

    void RunTaskTest();

private:
    engine::Routine RunTaskAsync();
};

}  // namespace dirudu
