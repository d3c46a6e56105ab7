/*
 * Runs one coroutine for the provider's whole life and raises OnUpdate from it while the play flag
 * is set. Play and Stop merely flip that flag, so a change takes effect when the coroutine next
 * wakes.
 */
#include "sdk/extensions/streaming/observer/ObserverViewFrameProvider.h"

#include <algorithm>

#include "engine/render/RenderTexture.h"
#include "sdk/core/tools/ZVTools.h"

namespace dirudu {

ObserverViewFrameProvider::ObserverViewFrameProvider(engine::Ref<engine::Camera> camera, int fps)
    : m_SourceCamera(std::move(camera)), _FPS(std::max(1, fps)) {
    m_SourceFrame.textureType = TextureType::RGB;
    m_SourceFrame.textures.resize(1);
    DIRoraveUpdater::Initialize();
    m_Host = DIRoraveUpdater::Instance();
    if (m_Host) m_Routine = m_Host->StartCoroutine(FrameRoutine());
}

ObserverViewFrameProvider::~ObserverViewFrameProvider() { Release(); }

NativeResolution ObserverViewFrameProvider::GetFrameInfo() {
    NativeResolution resolution;
    if (m_SourceCamera && m_SourceCamera->targetTexture()) {
        resolution.width = m_SourceCamera->targetTexture()->width();
        resolution.height = m_SourceCamera->targetTexture()->height();
    }
    return resolution;
}

void ObserverViewFrameProvider::Release() {
    isPlay = false;
    // The coroutine works on this object's members, so it has to be stopped before the object
    // goes; the destructor calls Release for that.
    if (m_Host && m_Routine.IsRunning()) m_Host->StopCoroutine(m_Routine);
    m_Routine = {};
}

engine::Routine ObserverViewFrameProvider::FrameRoutine() {
    while (true) {
        if (isPlay && m_SourceCamera) {
            // One frame object is reused, so its texture and time stamp are overwritten at the
            // next tick.
            m_SourceFrame.textures[0] = m_SourceCamera->targetTexture();
            // The encoder times its pictures in nanoseconds, as the other providers stamp them.
            m_SourceFrame.timeStamp = ZVTools::GetTimeStampNanos();
            m_IsFrameReady = true;
            OnUpdate.Invoke(m_SourceFrame);
        }
        co_await engine::WaitForSeconds{1.0f / static_cast<float>(_FPS)};
    }
}

}  // namespace dirudu
