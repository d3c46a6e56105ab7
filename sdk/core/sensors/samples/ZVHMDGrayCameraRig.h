#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "sdk/core/device/NativeDevice.h"

namespace dirudu {

// Places two anchors under the head at the gray cameras' poses, once the session runs (or at once
// with Init). The scene sets the anchors.
class ZVHMDGrayCameraRig : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> m_LeftCameraAnchor;
    engine::Ref<engine::Transform> m_RightCameraAnchor;

    // The right anchor for RIGHT_GRAYSCALE_CAMERA, the left one for any other device.
    engine::Ref<engine::Transform> GetCameraAnchor(NativeDevice device) const;
    void Update() override;
    // Places the anchors now, whatever the session's state.
    void Init();
    bool Inited() const { return m_Inited; }

private:
    bool m_Inited = false;
};

}  // namespace dirudu
