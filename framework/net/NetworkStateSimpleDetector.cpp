/*
 * Starts a probe, polls it from a coroutine and passes true or false to the registered callbacks.
 * CheckNetworkConnected starts a probe only when none is in progress, so a call made during a
 * check shares its result. The detector and the routine share one State, whose m_Ping marks the
 * active probe: Report and DestroyCurrentPing clear it, and a routine whose own ping no longer
 * matches ends without reporting.
 */
#include "framework/net/NetworkStateSimpleDetector.h"

#include "engine/routine/Routine.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/events/CallbackUtil.h"
#include "framework/net/ServicesHostProbe.h"

#include <algorithm>

namespace dirudu {

struct NetworkStateSimpleDetector::State {
    std::shared_ptr<INetworkProbe> m_Probe;
    std::shared_ptr<INetworkPing> m_Ping;
    std::vector<Delegate<void(bool)>> m_NetworkStateCallbackList;
    engine::RoutineHandle m_Routine;

    void Report(bool connected) {
        // Cleared before the callbacks run, so isChecking is already false inside them and a
        // callback can start the next probe itself.
        m_Ping.reset();
        // A callback may add another; those added now are called from the next result on.
        const auto callbacks = m_NetworkStateCallbackList;
        for (const auto& callback : callbacks)
            if (callback) callback(connected);
    }
};

engine::Routine NetworkStateSimpleDetector::ProbeRoutine(std::shared_ptr<State> state,
                                                         std::shared_ptr<INetworkPing> ping) {
    int count = 0;
    while (true) {
        // The routine owns a share of its ping, so a newer probe cannot reuse that address and the
        // comparison tells the two apart.
        if (state->m_Ping != ping) co_return;  // released: no result for this probe
        if (ping->isDone()) {
            state->Report(true);
            co_return;
        }
        co_await engine::WaitForSeconds{NetworkStateSimpleDetector::checkInterval};
        if (state->m_Ping != ping) co_return;
        // The test comes before the increment: count is 0 after the first wait and 21 after the
        // 22nd, the first value above 20. Failure is therefore reported after 22 waits of 0.1 s,
        // about 2.2 s.
        if (count > NetworkStateSimpleDetector::checkMaxCount) {
            state->Report(false);
            co_return;
        }
        ++count;
    }
}

NetworkStateSimpleDetector::NetworkStateSimpleDetector(std::shared_ptr<INetworkProbe> probe)
    : m_State(std::make_shared<State>()) {
    m_State->m_Probe = probe ? std::move(probe) : ServicesHostProbe::Default();
}

NetworkStateSimpleDetector::~NetworkStateSimpleDetector() {
    // The routine holds its own share of State and could run on after the detector is gone;
    // releasing the ping keeps it from reporting late.
    DestroyCurrentPing();
}

bool NetworkStateSimpleDetector::isChecking() const {
    return static_cast<bool>(m_State->m_Ping);
}

void NetworkStateSimpleDetector::CheckNetworkConnected(const Delegate<void(bool)>& callback) {
    if (!callback) {
        ZVLogger::Error("Callback can not be null!");
        return;
    }
    auto& callbacks = m_State->m_NetworkStateCallbackList;
    // A callback already in the list is not added again, so repeated checks with the same one
    // still give it one call per result.
    if (std::find(callbacks.begin(), callbacks.end(), callback) == callbacks.end()) callbacks.push_back(callback);
    if (m_State->m_Ping) return;

    engine::Ref<CallbackUtil> host = CallbackUtil::Instance();
    if (!host) {
        CallbackUtil::Init();
        host = CallbackUtil::Instance();
    }
    if (!host) {
        ZVLogger::Error("[NetworkStateSimpleDetector] no callback utility to run the probe on");
        return;
    }
    auto ping = std::shared_ptr<INetworkPing>(m_State->m_Probe->BeginPing());
    if (!ping) {
        m_State->Report(false);
        return;
    }
    // Stored before the routine starts, because the routine ends at its first check if m_Ping is
    // not its own ping.
    m_State->m_Ping = ping;
    m_State->m_Routine = host->StartCoroutine(ProbeRoutine(m_State, ping));
}

void NetworkStateSimpleDetector::DestroyCurrentPing() {
    m_State->m_Ping.reset();
    if (m_State->m_Routine.IsRunning())
        if (engine::Ref<CallbackUtil> host = CallbackUtil::Instance()) host->StopCoroutine(m_State->m_Routine);
    m_State->m_Routine = {};
}

}  // namespace dirudu
