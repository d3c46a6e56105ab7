#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

// What the session asks of the stereo renderer, a component on the session's scene object.
// Main thread.
class ISessionRenderer {
public:
    virtual ~ISessionRenderer() = default;
    // Binds the two eye cameras and starts rendering to the glasses.
    virtual void Initialize(const engine::Ref<engine::Camera>& leftCamera,
                            const engine::Ref<engine::Camera>& rightCamera) = 0;
    virtual void Pause() = 0;
    // Whether the renderer's state is Running: the frame's head pose is fetched only then.
    virtual bool IsRunning() const = 0;
    virtual void Resume() = 0;
    virtual void Destroy() = 0;
};

}  // namespace dirudu
