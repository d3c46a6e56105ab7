#pragma once

#include <any>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "framework/events/EventCenter.h"
#include "mvc/Mediator.h"

namespace dirudu {

class UICompImuCalibration;

// The IMU calibration page's mediator: "Event_ImuCalibration_Start" opens the page and
// "Event_ImuCalibration_Stop" closes it, while the mediator is registered. Main thread.
class ImuCalibrationMediator : public mvc::Mediator {
public:
    static constexpr const char* NAME = "ImuCalibrationMediator";

    explicit ImuCalibrationMediator(engine::Ref<engine::SceneObject> viewObject);

    void OnRegister() override;
    // The bus's listeners go with the mediator, so a later event reaches no removed page.
    void OnRemove() override;

    const engine::Ref<engine::SceneObject>& ViewObject() const { return m_ViewObject; }
    const engine::Ref<UICompImuCalibration>& UIComp() const { return m_UIComp; }

private:
    void OnStart(const std::any& sender, const EventCenter::Args& args);
    void OnStop(const std::any& sender, const EventCenter::Args& args);

    engine::Ref<engine::SceneObject> m_ViewObject;
    engine::Ref<UICompImuCalibration> m_UIComp;
    engine::Ref<EventCenter> m_Bus;
};

}  // namespace dirudu
