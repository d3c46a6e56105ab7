#pragma once

#include "home/shell/statusbar/LevelChangeTip.h"

namespace dirudu {

// The volume tip: shows the volume the hardware keys set on its level bar for a moment.
class VolumeChangeMediator : public LevelChangeTip {
public:
    engine::Ref<CustomSlider> m_VolumeBar;

protected:
    engine::Ref<CustomSlider> Bar() const override { return m_VolumeBar; }
    const char* EventName() const override;
    const char* LogPrefix() const override;
};

}  // namespace dirudu
