#pragma once

#include "sdk/core/session/ISessionInput.h"

namespace dirudu {

// The input system as the session reaches it; app/dirudu gives it to the session's parts at
// start-up. Main thread.
class ZVInputSessionPart : public ISessionInput {
public:
    // Releases the controller provider's native part.
    void Destroy() override;
    // The registered input component's object, or none.
    engine::Ref<engine::SceneObject> SceneObject() const override;
};

}  // namespace dirudu
