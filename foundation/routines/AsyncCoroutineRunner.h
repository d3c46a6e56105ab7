#pragma once

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "foundation/singleton/Singleton.h"

namespace dirudu {

// The shared routine runner: a hidden component kept across scene changes that runs resumable
// routines for objects that are not components themselves (models, plain singletons). Created on
// the first read on the main thread. Its routines stop only when the run ends.
class AsyncCoroutineRunner : public Singleton<AsyncCoroutineRunner> {
public:
    // Starts the routine on the runner; an empty handle when there is no runner (no host, or
    // the application is quitting), in which case the routine is dropped.
    static engine::RoutineHandle Run(engine::Routine routine);
};

}  // namespace dirudu
