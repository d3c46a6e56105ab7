#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class ScreenTouch2;

// Touches application windows from the phone's touch screen: the first finger's ray from the main
// camera touches the window surface it hits; the release follows one frame after the finger left
// the surface or was lifted. Main thread.
class ServiceTest : public engine::Behaviour {
public:
    engine::Ref<ScreenTouch2> lastScreenTouch;
    bool needRelease = false;

    void Update() override;
};

}  // namespace dirudu
