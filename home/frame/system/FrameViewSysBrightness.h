#pragma once

#include "engine/core/Ref.h"
#include "home/frame/views/FrameViewSystem.h"

namespace dirudu {

class BrightnessElement;

// The wall's brightness frame: its bar stops the wall's rotation while the laser rests on it and
// takes no input in edit mode. A click does only what every system frame does.
class FrameViewSysBrightness : public FrameViewSystem {
public:
    engine::Ref<BrightnessElement> m_BrightnessElement;

    void Start() override;
    void OnEnterEditorMode() override;
    void OnExitEditorMode() override;
};

}  // namespace dirudu
