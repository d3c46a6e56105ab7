#pragma once

namespace dirudu {

// A usage-analytics monitor that the monitor runner owns and ticks once a second.
class BaseLogEventMonitor {
public:
    virtual ~BaseLogEventMonitor() = default;
    virtual void OnAdd() {}
    virtual void OnRemove() {}
    virtual void Update(float deltaTime) { (void)deltaTime; }
    virtual void OnAppQuit() {}
};

}  // namespace dirudu
