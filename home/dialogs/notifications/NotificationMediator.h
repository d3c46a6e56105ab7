#pragma once

#include <any>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/events/EventCenter.h"

namespace dirudu {

class NotificationListView;

// Puts a card into the list for every "Event_NotificationModule_SendNotification" while enabled.
class NotificationMediator : public engine::Behaviour {
public:
    static constexpr const char* SEND_NOTIFICATION = "Event_NotificationModule_SendNotification";

    engine::Ref<NotificationListView> m_View;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSendNotification(const std::any& sender, const EventCenter::Args& args);
};

}  // namespace dirudu
