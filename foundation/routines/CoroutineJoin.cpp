#include "foundation/routines/CoroutineJoin.h"

#include <algorithm>

namespace dirudu {

CoroutineJoin::CoroutineJoin(engine::Ref<engine::Behaviour> owningComponent)
    : m_SubTasks(std::make_shared<std::vector<bool>>()), m_OwningComponent(std::move(owningComponent)) {}

void CoroutineJoin::Add(engine::Routine routine) {
    const std::size_t index = m_SubTasks->size();
    m_SubTasks->push_back(false);
    m_OwningComponent->StartCoroutine(Track(m_OwningComponent, m_SubTasks, index, std::move(routine)));
}

engine::RoutineHandle CoroutineJoin::WaitForAll() { return m_OwningComponent->StartCoroutine(WaitAll(m_SubTasks)); }

engine::Routine CoroutineJoin::Track(engine::Ref<engine::Behaviour> owner, std::shared_ptr<std::vector<bool>> flags,
                                     std::size_t index, engine::Routine routine) {
    co_await owner->StartCoroutine(std::move(routine));
    (*flags)[index] = true;
}

engine::Routine CoroutineJoin::WaitAll(std::shared_ptr<std::vector<bool>> flags) {
    while (std::find(flags->begin(), flags->end(), false) != flags->end()) co_await engine::NextFrame{};
}

}  // namespace dirudu
