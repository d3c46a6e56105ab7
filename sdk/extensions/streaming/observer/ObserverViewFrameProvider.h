#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "sdk/capture/AbstractFrameProvider.h"
#include "sdk/core/DIRoraveUpdater.h"

namespace dirudu {

// The observer view's frames: while playing, every 1/fps seconds the source camera's target
// texture, stamped with the wall clock in nanoseconds. Its routine runs on the SDK's updater from
// construction to Release. Main thread only.
class ObserverViewFrameProvider : public AbstractFrameProvider {
public:
    ObserverViewFrameProvider(engine::Ref<engine::Camera> camera, int fps);
    ~ObserverViewFrameProvider() override;

    NativeResolution GetFrameInfo() override;
    void Play() override { isPlay = true; }
    void Stop() override { isPlay = false; }
    void Release() override;
    bool IsPlaying() const { return isPlay; }

private:
    engine::Routine FrameRoutine();

    engine::Ref<engine::Camera> m_SourceCamera;
    UniversalTextureFrame m_SourceFrame;
    bool isPlay = false;
    int _FPS = 30;
    engine::Ref<DIRoraveUpdater> m_Host;
    engine::RoutineHandle m_Routine;
};

}  // namespace dirudu
