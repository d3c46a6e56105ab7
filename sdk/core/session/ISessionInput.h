#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

// The SDK's input system as the session reaches it: it ranks above the SDK core, so the input
// layer registers this at start-up (ZVSessionParts::Input). Main thread.
class ISessionInput {
public:
    virtual ~ISessionInput() = default;
    // Releases the input system when the session is destroyed.
    virtual void Destroy() = 0;
    // The input system's scene object, removed when the session fails; null without one.
    virtual engine::Ref<engine::SceneObject> SceneObject() const = 0;
};

}  // namespace dirudu
