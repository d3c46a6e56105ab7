#pragma once

#include <any>
#include <vector>

namespace dirudu {

// A window of the debug overlay.
class IDebuggerWindow {
public:
    virtual ~IDebuggerWindow() = default;
    virtual void Initialize(const std::vector<std::any>& args) = 0;
    virtual void OnDraw() = 0;
    virtual void OnEnter() = 0;
    virtual void OnLeave() = 0;
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void Shutdown() = 0;
    virtual void Open() = 0;
};

}  // namespace dirudu
