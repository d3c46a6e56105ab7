#pragma once

namespace dirudu {

// Hears a new swivel state of an LG swivel phone on the Android thread that reports it.
class ILGESwivelStateListener {
public:
    virtual ~ILGESwivelStateListener() = default;
    virtual void OnSwivelStateChanged(int state) = 0;
};

}  // namespace dirudu
