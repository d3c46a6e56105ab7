#include "foundation/routines/CoroutineOnce.h"

namespace dirudu {

CoroutineOnce::CoroutineOnce(engine::Ref<engine::Behaviour> owningComponent, engine::Routine coroutine)
    : m_Shared(std::make_shared<Shared>()), m_OwningComponent(std::move(owningComponent)) {
    m_Shared->Coroutine = std::move(coroutine);
}

engine::RoutineHandle CoroutineOnce::Run() {
    m_OwningComponent->StartCoroutine(RunOnce(m_OwningComponent, m_Shared));
    return m_OwningComponent->StartCoroutine(WaitDone(m_Shared));
}

engine::Routine CoroutineOnce::RunOnce(engine::Ref<engine::Behaviour> owner, std::shared_ptr<Shared> shared) {
    if (shared->State != TCoroutineState::INIT) co_return;
    shared->State = TCoroutineState::PROGRESSING;
    co_await owner->StartCoroutine(std::move(shared->Coroutine));
    shared->State = TCoroutineState::DONE;
}

engine::Routine CoroutineOnce::WaitDone(std::shared_ptr<Shared> shared) {
    while (shared->State != TCoroutineState::DONE) co_await engine::NextFrame{};
}

}  // namespace dirudu
