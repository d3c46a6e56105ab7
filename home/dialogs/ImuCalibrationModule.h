#pragma once

#include "framework/modules/Module.h"

namespace dirudu {

// The home module's module of the IMU calibration feature; for now it loads and logs.
class ImuCalibrationModule : public Module {
protected:
    void OnLoad() override;
    void OnUnload() override;
};

}  // namespace dirudu
