#pragma once

#include <any>
#include <cstdint>
#include <vector>

namespace dirudu {

class StateMachine;

// One state of a StateMachine; its identifier is fixed for its life.
class IState {
public:
    virtual ~IState() = default;

    virtual std::uint32_t GetStateID() const = 0;
    // param holds the two parameters of the switch, [param1, param2].
    virtual void OnEnter(StateMachine& machine, IState* prevState, const std::vector<std::any>& param) = 0;
    // nextState is null when the machine stops.
    virtual void OnLeave(IState* nextState, const std::vector<std::any>& param) = 0;
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnLateUpdate() {}
};

}  // namespace dirudu
