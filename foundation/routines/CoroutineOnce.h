#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace dirudu {

enum class TCoroutineState { INIT = 0, PROGRESSING = 1, DONE = 2 };

// Runs a routine at most once, however often it is asked for; every asker can wait for it.
// A routine that fails or is stopped counts as done. Main thread only.
class CoroutineOnce {
public:
    CoroutineOnce(engine::Ref<engine::Behaviour> owningComponent, engine::Routine coroutine);

    // Asks for the run and returns a started routine that ends once the run is done.
    engine::RoutineHandle Run();
    TCoroutineState state() const { return m_Shared->State; }

private:
    struct Shared {
        TCoroutineState State = TCoroutineState::INIT;
        engine::Routine Coroutine;
    };
    static engine::Routine RunOnce(engine::Ref<engine::Behaviour> owner, std::shared_ptr<Shared> shared);
    static engine::Routine WaitDone(std::shared_ptr<Shared> shared);

    std::shared_ptr<Shared> m_Shared;
    engine::Ref<engine::Behaviour> m_OwningComponent;
};

}  // namespace dirudu
