#pragma once

#include <memory>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "sdk/capture/AbstractFrameProvider.h"

namespace dirudu {

// Empty frames (RGB, no textures) at a fixed rate, for captures without a camera picture: at an
// end of frame once 0.9 / fps seconds of unscaled time have passed since the last one, stamped
// with the glasses' clock. The routine runs on the SDK's updater from construction to Release.
class NullDataFrameProvider : public AbstractFrameProvider {
public:
    explicit NullDataFrameProvider(int fps);
    ~NullDataFrameProvider() override;

    void Play() override { m_IsPlay = true; }
    void Stop() override { m_IsPlay = false; }
    void Release() override;

    int FPS() const { return m_FPS; }

    // The glasses' clock in nanoseconds: the tracking's HMD time, or the engine's unscaled time
    // while no tracking runs.
    static std::uint64_t CurrentTimeNanos();

protected:
    UniversalTextureFrame m_DefaultFrame;

private:
    engine::Routine FrameRoutine(std::shared_ptr<bool> alive);

    bool m_IsPlay = false;
    int m_FPS = 30;
    std::shared_ptr<bool> m_Alive;
    engine::RoutineHandle m_Routine;
};

}  // namespace dirudu
