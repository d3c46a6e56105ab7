#pragma once

#include <any>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/events/EventCenter.h"
#include "mvc/Mediator.h"

namespace dirudu {

class WheelView;

// Connects the wheel view to its facade (a button's key becomes the notification of that name)
// and to the bus: "Event_WheelModule_Enable", "Event_WheelModule_Disable" and
// "Event_WheelModule_UpdatePinState" (an integer state).
class WheelMediator : public mvc::Mediator {
public:
    static constexpr const char* NAME = "WheelMediator";

    explicit WheelMediator(engine::Ref<WheelView> view);
    ~WheelMediator() override;

    const engine::Ref<WheelView>& ViewObject() const { return m_View; }
    void OnWheelBtnClick(const std::string& key);
    void SwitchWheelPanel();

private:
    void EnableWheelModule(const std::any& sender, const EventCenter::Args& args);
    void DisableWheelModule(const std::any& sender, const EventCenter::Args& args);
    void UpdatePinButtonState(const std::any& sender, const EventCenter::Args& args);

    engine::Ref<WheelView> m_View;
    engine::EventToken m_ClickToken = 0;
};

}  // namespace dirudu
