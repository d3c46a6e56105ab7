#pragma once

#include "sdk/input/state/ControllerState.h"

namespace dirudu {

// A source of controller input: fills the two shared controller states once a frame. ZVInput
// holds one active provider and reaches it only through this class. Main thread.
class ControllerProviderBase {
public:
    explicit ControllerProviderBase(ControllerStates& states) : states(states) {}
    virtual ~ControllerProviderBase() = default;
    ControllerProviderBase(const ControllerProviderBase&) = delete;
    ControllerProviderBase& operator=(const ControllerProviderBase&) = delete;

    // Ready to fill the states.
    bool Inited() const { return m_Inited; }

    virtual int ControllerCount() const = 0;
    virtual void OnPause() = 0;
    virtual void OnResume() = 0;
    // Refreshes the states.
    virtual void Update() = 0;
    virtual void OnDestroy() = 0;
    virtual void TriggerHapticVibration(int /*controllerIndex*/, float /*durationSeconds*/, float /*frequency*/,
                                        float /*amplitude*/) {}
    virtual void Recenter() {}

protected:
    ControllerStates& states;
    bool m_Inited = false;
};

}  // namespace dirudu
