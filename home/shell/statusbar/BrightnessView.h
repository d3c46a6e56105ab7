#pragma once

#include "home/shell/statusbar/StatusBarAdjustView.h"

namespace dirudu {

// The status bar's brightness control: the shared slider behaviour, without sounds or icons of
// its own.
class BrightnessView : public StatusBarAdjustView {
public:
    // Sets the slider without its event.
    void SetValue(float value) { SetSliderWithoutEvent(value); }
};

}  // namespace dirudu
