#pragma once

#include "home/shell/statusbar/LevelChangeTip.h"

namespace dirudu {

// The brightness tip: shows the brightness the hardware keys set on its level bar for a moment.
class BrightnessChangeMediator : public LevelChangeTip {
public:
    engine::Ref<CustomSlider> m_BrightnessBar;

protected:
    engine::Ref<CustomSlider> Bar() const override { return m_BrightnessBar; }
    const char* EventName() const override;
    const char* LogPrefix() const override;
};

}  // namespace dirudu
