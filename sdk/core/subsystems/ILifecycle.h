#pragma once

namespace dirudu {

// Something the session starts, pauses, resumes and stops with itself.
class ILifecycle {
public:
    virtual ~ILifecycle() = default;
    virtual void Start() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Stop() = 0;
};

}  // namespace dirudu
