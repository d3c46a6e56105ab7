#pragma once

#include <any>
#include <vector>

namespace dirudu {

// A window of the debug overlay.
class IDebuggerWindow {
public:
    virtual ~IDebuggerWindow() = default;
    virtual void Initialize(const std::vector<std::any>& args) = 0;
    // The overlay's windows do their work in their own frame callbacks: these hooks do nothing
    // unless a window needs them.
    virtual void OnDraw() {}
    virtual void OnEnter() {}
    virtual void OnLeave() {}
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void Shutdown() = 0;
    virtual void Open() = 0;
};

}  // namespace dirudu
