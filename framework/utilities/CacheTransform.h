#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/singleton/Singleton.h"

namespace dirudu {

// The head centre and the main camera of the glasses session, looked up once and kept for every
// feature that places things in front of the user; looked up again once the kept one is gone.
// Main thread only.
class CacheTransform : public Singleton<CacheTransform> {
public:
    // The kept camera, else the left-eye camera of the session's head-pose tracker.
    static engine::Ref<engine::Camera> mainCamera();
    // The kept transform, else the session's centre camera anchor.
    static engine::Ref<engine::Transform> headCenter();

    // Views of the icon pages set up in the scene, read by the icon module when it loads.
    engine::Ref<engine::Behaviour> PageScrolleView;
    engine::Ref<engine::Behaviour> IconPageView;

private:
    static engine::Ref<engine::Camera> _MainCamera;
    static engine::Ref<engine::Transform> _HeadCenter;
};

}  // namespace dirudu
