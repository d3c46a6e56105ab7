#include "ui/views/state/StateMachine.h"

#include <string>

#include "engine/app/Debug.h"

namespace dirudu {

bool StateMachine::RegisterState(std::shared_ptr<IState> state) {
    if (!state) {
        engine::Debug::LogError("[stateMachine] StateMachine.RegisterState state is Null !");
        return false;
    }
    const std::uint32_t id = state->GetStateID();
    if (m_StateDic.count(id) != 0) {
        engine::Debug::LogError("[stateMachine] StateMachine.RegisterState mStateDic hava this key key = " +
                                std::to_string(id));
        return false;
    }
    m_StateDic.emplace(id, std::move(state));
    return true;
}

bool StateMachine::RemoveState(std::uint32_t id) {
    auto found = m_StateDic.find(id);
    if (found == m_StateDic.end() || found->second.get() == m_CurrentState) return false;
    m_StateDic.erase(found);
    return true;
}

IState* StateMachine::GetState(std::uint32_t id) const {
    auto found = m_StateDic.find(id);
    return found == m_StateDic.end() ? nullptr : found->second.get();
}

bool StateMachine::SwitchState(std::uint32_t id, const std::any& param1, const std::any& param2) {
    IState* next = GetState(id);
    if (next == nullptr || next == m_CurrentState) return false;
    return Switch(next, param1, param2);
}

bool StateMachine::ForceSwitchState(std::uint32_t id, const std::any& param1, const std::any& param2) {
    IState* next = GetState(id);
    if (next == nullptr) return false;
    return Switch(next, param1, param2);
}

bool StateMachine::Switch(IState* next, const std::any& param1, const std::any& param2) {
    IState* from = m_CurrentState;
    if (from != nullptr && from != next) from->OnLeave(next, {param1, param2});
    m_CurrentState = next;
    if (BetweenSwitchStateCallBack) BetweenSwitchStateCallBack(from, next, param1, param2);
    next->OnEnter(*this, from, {param1, param2});
    return true;
}

void StateMachine::StopState(const std::any& param1, const std::any& param2) {
    if (m_CurrentState == nullptr) return;
    m_CurrentState->OnLeave(nullptr, {param1, param2});
    m_CurrentState = nullptr;
}

bool StateMachine::IsInState(std::uint32_t id) const { return m_CurrentState != nullptr && CurrentID() == id; }

std::uint32_t StateMachine::CurrentID() const { return m_CurrentState ? m_CurrentState->GetStateID() : 0; }

void StateMachine::OnUpate() {
    if (m_CurrentState) m_CurrentState->OnUpdate();
}

void StateMachine::OnFixedUpdate() {
    if (m_CurrentState) m_CurrentState->OnFixedUpdate();
}

void StateMachine::OnLeteUpdate() {
    if (m_CurrentState) m_CurrentState->OnLateUpdate();
}

}  // namespace dirudu
