#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "foundation/dispatch/Delegate.h"

namespace dirudu {

// Owner of the hidden scene object that carries the event bus, and the entry for per-frame
// and fixed-step callbacks. Main thread only.
class MonoDelegate {
public:
    static constexpr const char* OBJ_NAME = "[MonoDelegate]";

    // The hidden object, created (and kept across scene changes) when needed. A leftover object
    // of that name that is not the cached one is destroyed first.
    static engine::Ref<engine::SceneObject> GetHiddenObject();
    // Destroys the hidden object; the next GetHiddenObject makes a fresh one.
    static void DestroyHiddeObject();

    // Runs the callback every frame step until removed (through CallbackUtil).
    static void AddUpdateCallback(const Action& callback);
    static void RemoveUpdateCallback(const Action& callback);
    // Runs the callback at every fixed time step until removed (through CallbackUtil).
    static void AddFixedUpdateCallback(const Action& callback);
    static void RemoveFixedUdpateCallback(const Action& callback);

private:
    static engine::Ref<engine::SceneObject> s_HiddenObject;
};

}  // namespace dirudu
