#pragma once

#include "engine/Forward.h"
#include "engine/routine/RoutineHandle.h"
#include "foundation/dispatch/Delegate.h"
#include "framework/net/INetworkProbe.h"

#include <memory>
#include <vector>

namespace dirudu {

// Probes whether the network is reachable. Each check looks at the probe every 0.1 s (22 looks)
// and reports true once it is answered, or false about 2.2 s after the start. Callbacks stay
// registered: every later result of the same detector calls them again, in the order added.
// Main thread; the probe routine runs on the callback utility's component.
class NetworkStateSimpleDetector {
public:
    static constexpr int checkMaxCount = 20;
    static constexpr float checkInterval = 0.1f;

    // No probe: ServicesHostProbe::Default().
    explicit NetworkStateSimpleDetector(std::shared_ptr<INetworkProbe> probe = nullptr);
    ~NetworkStateSimpleDetector();
    NetworkStateSimpleDetector(const NetworkStateSimpleDetector&) = delete;
    NetworkStateSimpleDetector& operator=(const NetworkStateSimpleDetector&) = delete;

    static float MaxPingTime() { return checkInterval * checkMaxCount; }

    void CheckNetworkConnected(const Delegate<void(bool)>& callback);
    // Releases the probe in progress; no result is reported for it.
    void DestroyCurrentPing();

    bool isChecking() const;

private:
    struct State;
    static engine::Routine ProbeRoutine(std::shared_ptr<State> state, std::shared_ptr<INetworkPing> ping);

    std::shared_ptr<State> m_State;
};

}  // namespace dirudu
