#pragma once

#include "engine/core/Ref.h"
#include "home/frame/views/FrameViewSystem.h"

namespace dirudu {

class VolumeElment;

// The wall's volume frame: its bar stops the wall's rotation while the laser rests on it and
// takes no input in edit mode. A click does only what every system frame does.
class FrameViewSysVolume : public FrameViewSystem {
public:
    engine::Ref<VolumeElment> m_VolumeElement;

    void Start() override;
    void OnEnterEditorMode() override;
    void OnExitEditorMode() override;
};

}  // namespace dirudu
