#pragma once

#include <any>

#include "engine/core/Ref.h"
#include "framework/events/EventCenter.h"
#include "mvc/Mediator.h"

namespace dirudu {

class MagnifierView;

// Switches the lens on "Event_MagnifierModule_Open", off on "Event_MagnifierModule_Close", and
// over on "Event_MagnifierModule_Switch" (the phone's zoom button). It listens from its
// construction until it is removed from its facade, which must happen before the mediator goes.
class MagnifierMediator : public mvc::Mediator {
public:
    static constexpr const char* NAME = "MagnifierMediator";
    static constexpr const char* EVENT_OPEN = "Event_MagnifierModule_Open";
    static constexpr const char* EVENT_CLOSE = "Event_MagnifierModule_Close";
    static constexpr const char* EVENT_SWITCH = "Event_MagnifierModule_Switch";

    explicit MagnifierMediator(engine::Ref<MagnifierView> viewComponent);

    engine::Ref<MagnifierView> ViewObject;

    void OpenMagnifier(const std::any& sender, const EventCenter::Args& args);
    void CloseMagnifier(const std::any& sender, const EventCenter::Args& args);
    void SwitchMagnifier(const std::any& sender, const EventCenter::Args& args);
    void HandleNotification(const mvc::Notification& notification) override { (void)notification; }
    void OnRemove() override;

private:
    void StopListening();
};

}  // namespace dirudu
