#pragma once

#include <memory>

#include "sdk/input/hands/IHandStatesService.h"

namespace dirudu {

class NativeHandTracking;

// The hand states of the glasses: the native hand-tracking module, made on the first run and
// dropped by a destroy, so that the next run makes a new one. Main thread.
class ZVHandStatesService : public IHandStatesService {
public:
    ZVHandStatesService();
    ~ZVHandStatesService() override;

    bool IsRunning() const override { return m_IsRunning; }
    // A start that the module raises as an error reaches the caller.
    bool RunService() override;
    // False before any run.
    bool StopService() override;
    void UpdateStates(HandStates& handStates) override;
    void PauseService() override;
    void ResumeService() override;
    void DestroyService() override;

    // The module, or none before a run and after a destroy.
    const NativeHandTracking* nativeHandTracking() const { return m_NativeHandTracking.get(); }

private:
    std::unique_ptr<NativeHandTracking> m_NativeHandTracking;
    bool m_IsRunning = false;
};

}  // namespace dirudu
