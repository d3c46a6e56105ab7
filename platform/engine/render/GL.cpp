#include "engine/render/GL.h"

#include "engine/app/Debug.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void GL::IssuePluginEvent(std::function<void(int)> callback, int eventId)
{
    if (!callback) {
        Debug::LogError("GL.IssuePluginEvent: the callback is null");
        return;
    }
    RenderSystem* system = RenderSystem::Current();
    if (!system) {
        Debug::LogError("GL.IssuePluginEvent: no renderer runs; event " + std::to_string(eventId) + " dropped");
        return;
    }
    system->renderThread().Queue(std::move(callback), eventId);
}

void GL::Flush()
{
    if (RenderSystem* system = RenderSystem::Current()) system->renderThread().SubmitFrame(system->backend().EndFrame(true));
}

void GL::WaitForRenderThread()
{
    if (RenderSystem* system = RenderSystem::Current()) system->renderThread().WaitIdle();
}

bool GL::IsRenderThread()
{
    // The host's service list is the main thread's: a render thread must not look itself up there.
    return RenderThread::CallerIsARenderThread();
}

} // namespace engine
