#pragma once

#include <functional>

namespace engine {

// Low-level hooks into the renderer.
class GL {
public:
    // A native render-thread entry: called with the event id it was issued with. Plain function
    // pointers and lambdas alike go to IssuePluginEvent.
    using RenderEventFunc = void (*)(int eventId);

    // Queues (callback, event id) for the render thread; the queued pairs run there in queue
    // order, after the commands of the frame they were issued in. Without a running host the
    // call is logged and ignored.
    static void IssuePluginEvent(std::function<void(int)> callback, int eventId);
    // Hands the events issued so far to the render thread now, ahead of the frame's end.
    static void Flush();
    // Blocks until the render thread has run every event handed to it.
    static void WaitForRenderThread();
    static bool IsRenderThread();
};

} // namespace engine
