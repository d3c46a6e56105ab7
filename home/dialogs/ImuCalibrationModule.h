#pragma once

#include <memory>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "framework/modules/Module.h"

namespace mvc {
class Facade;
}

namespace dirudu {

// The IMU calibration feature: its page under the canvas of the camera-following root view,
// closed until "Event_ImuCalibration_Start", with its mediator; the home module loads it once.
class ImuCalibrationModule : public Module {
public:
    static constexpr const char* NAME = "ImuCalibrationModule";
    static constexpr const char* VIEW_TEMPLATE = "UIIMUCalibration";

    // The page's template, for the start-up.
    static void RegisterTemplates();

    std::shared_ptr<mvc::Facade> Facade;
    engine::Ref<engine::SceneObject> m_RootCanvas;
    engine::Ref<engine::SceneObject> m_ImuCalibrationView;

protected:
    engine::Routine LoadRoutine(const ModuleParameters& parameters) override;
    void OnLoad() override;
    void OnUnload() override;
};

}  // namespace dirudu
