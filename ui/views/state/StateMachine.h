#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "ui/views/state/IState.h"

namespace dirudu {

// One current state out of a table of states registered under their identifiers. The machine
// shares ownership of its states; it is used from the main thread only and takes no locks.
class StateMachine {
public:
    // (from, to, param1, param2), called between leaving the old state and entering the new one;
    // from is null on the first switch.
    using SwitchCallback = std::function<void(IState* from, IState* to, const std::any&, const std::any&)>;
    SwitchCallback BetweenSwitchStateCallBack;

    // False, with an error logged, for a null state or an identifier already taken (the first stays).
    bool RegisterState(std::shared_ptr<IState> state);
    // False when the identifier is unknown or is the current state's.
    bool RemoveState(std::uint32_t id);
    IState* GetState(std::uint32_t id) const;

    // Refuses the current state (no re-entry) and unknown identifiers.
    bool SwitchState(std::uint32_t id, const std::any& param1 = {}, const std::any& param2 = {});
    // Refuses only unknown identifiers; the current state is entered again without leaving it.
    bool ForceSwitchState(std::uint32_t id, const std::any& param1 = {}, const std::any& param2 = {});
    // Leaves the current state and stays without one; the callback is not called.
    void StopState(const std::any& param1 = {}, const std::any& param2 = {});

    bool IsInState(std::uint32_t id) const;
    IState* CurrentState() const { return m_CurrentState; }
    // 0 without a current state.
    std::uint32_t CurrentID() const;

    // Called by the owner from its frame, physics-step and late-frame steps.
    void OnUpate();
    void OnFixedUpdate();
    void OnLeteUpdate();

private:
    bool Switch(IState* next, const std::any& param1, const std::any& param2);

    std::map<std::uint32_t, std::shared_ptr<IState>> m_StateDic;
    IState* m_CurrentState = nullptr;
};

}  // namespace dirudu
