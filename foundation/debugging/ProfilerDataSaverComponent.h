#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"

namespace dirudu {

// Records the engine profiler into a rolling series of binary logs of 300 frames each
// ("profilerLog0", "profilerLog1", … under SavePath); the previous run's logs are deleted first.
class ProfilerDataSaverComponent : public engine::Behaviour {
public:
    static constexpr int kFramesPerFile = 300;
    static constexpr long long kProfilerMemory = 268435456;

    // <persistent data>/ProfileLogs/ without any "file://".
    static std::string SavePath();

    void OnEnable() override;
    int count() const { return _count; }

private:
    engine::Routine SaveRoutine();

    int _count = 0;
    bool m_Started = false;
};

}  // namespace dirudu
