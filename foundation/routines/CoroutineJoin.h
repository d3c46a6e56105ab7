#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace dirudu {

// Waits for a group of routines started on one component. A routine that fails or is stopped
// counts as finished. Main thread only.
class CoroutineJoin {
public:
    explicit CoroutineJoin(engine::Ref<engine::Behaviour> owningComponent);

    // Starts the routine on the owner and notes when it ends.
    void Add(engine::Routine routine);
    // A started routine that ends once every added routine has ended, including routines added
    // after this call; `co_await` it to wait.
    engine::RoutineHandle WaitForAll();

private:
    static engine::Routine Track(engine::Ref<engine::Behaviour> owner, std::shared_ptr<std::vector<bool>> subTasks,
                                 std::size_t index, engine::Routine routine);
    static engine::Routine WaitAll(std::shared_ptr<std::vector<bool>> subTasks);

    std::shared_ptr<std::vector<bool>> m_SubTasks;
    engine::Ref<engine::Behaviour> m_OwningComponent;
};

}  // namespace dirudu
