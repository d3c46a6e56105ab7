#pragma once

#include <functional>
#include <memory>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "sdk/core/LostTrackingReason.h"

namespace dirudu {

class ILifecycle;
class ISessionConfigration;
class NativeInterface;
class ISessionInput;
class ISessionTracking;

// Adds the SDK's stereo renderer to the object.
engine::Ref<engine::Behaviour> AddStereoRenderer(const engine::Ref<engine::SceneObject>& object);

// The parts of the glasses SDK that the session makes and drives, each given by the class that
// builds it; the input system, which ranks above the SDK core, is registered at start-up. The
// session leaves out the steps of a part that is not given. Set them on the main thread before
// a session is created.
struct ZVSessionParts {
    // The SDK's own parts, which the session starts with: the tracking subsystem of the registry,
    // the trackable manager, the native configuration, the frame's head-pose query and the stereo
    // renderer.
    static ZVSessionParts Own();

    // The tracking subsystem of each created session.
    std::function<std::shared_ptr<ISessionTracking>()> NewTrackingSubsystem;
    // A new trackable manager (trackables, planes, images) for each created session.
    std::function<std::shared_ptr<ILifecycle>()> NewTrackableManager;
    // The native configuration of each new native holder, built on that holder's wrappers.
    std::function<std::shared_ptr<ISessionConfigration>(NativeInterface&)> NewNativeConfigration;
    // Adds the stereo renderer, a behaviour that is an ISessionRenderer, to the session's object:
    // the SDK's ZVRenderer unless replaced.
    std::function<engine::Ref<engine::Behaviour>(const engine::Ref<engine::SceneObject>&)> AddRenderer =
        AddStereoRenderer;
    // Reads the frame's head pose and the lost-tracking reason, in the pre-update of each frame
    // the session runs.
    std::function<void(LostTrackingReason&)> FramePreUpdate;
    // The input system.
    std::shared_ptr<ISessionInput> Input;
};

}  // namespace dirudu
