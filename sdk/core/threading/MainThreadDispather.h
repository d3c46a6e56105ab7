#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// The SDK's hand-over of work to the main thread: a component on its own scene object
// "MainThreadDispather", kept across scene changes. Any thread queues actions; each frame the
// dispatcher first runs the immediate actions in the order queued (also those queued while it
// runs them), then the delayed actions whose time has come. A delay counts from the engine time
// of the last frame the dispatcher served. An action that throws is logged at Error and the rest
// of the pass runs. Actions queued while there is no dispatcher are dropped.
class MainThreadDispather : public engine::Behaviour {
public:
    MainThreadDispather();
    ~MainThreadDispather() override;

    // Makes the dispatcher on the calling thread, once: nothing when one is live, or when the
    // main thread is known and this is another thread. Replaces an earlier registered one.
    static void Initialize();
    static bool IsInitialized();
    // The dispatcher, made first when there is none.
    static engine::Ref<MainThreadDispather> Current();

    // Any thread. Time 0 runs the action in the next pass; another time, in the first pass at
    // or after the last served frame's time plus `time` seconds.
    static void QueueOnMainThread(std::function<void()> action, float time = 0.0f);
    // Runs the action on a new thread.
    static void RunAsync(std::function<void()> action);

    void Update() override;
    void OnDestroy() override;

    // The dispatcher's two lists, each under its own lock; they outlive the component for as long
    // as another thread is adding to them.
    struct Queues;

private:
    std::shared_ptr<Queues> m_Queues;
};

}  // namespace dirudu
