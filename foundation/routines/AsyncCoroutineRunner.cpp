#include "foundation/routines/AsyncCoroutineRunner.h"

namespace dirudu {

engine::RoutineHandle AsyncCoroutineRunner::Run(engine::Routine routine) {
    engine::Ref<AsyncCoroutineRunner> runner = Instance();
    if (!runner) return {};
    return runner->StartCoroutine(std::move(routine));
}

}  // namespace dirudu
