#pragma once

namespace dirudu {

// What the session asks of the phone's virtual displayer, a component that hands itself to the
// session when it starts (ZVSessionManager::SetVirtualDisplayer). Main thread.
class ISessionVirtualDisplayer {
public:
    virtual ~ISessionVirtualDisplayer() = default;
    virtual void Stop() = 0;
};

}  // namespace dirudu
