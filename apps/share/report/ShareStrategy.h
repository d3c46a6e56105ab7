#pragma once

#include "engine/Forward.h"
#include "engine/routine/Routine.h"

namespace dirudu {

// Which kinds of sharing the maker's server switches on (web pages, shared riding), asked once a
// load of the service module, into ScreenShareConfig. Without a network it waits for one; a
// missing reply leaves the switches as they are. Main thread.
class ShareStrategy {
public:
    void GetStrategy();
    void SendRequest();
    // Only the switches present in the reply change.
    static void GetStrategyCallback(const engine::WebRequest& request);

    bool NetState() const { return m_NetState; }

private:
    engine::Routine WaitForNetwork();

    bool m_NetState = false;
};

}  // namespace dirudu
