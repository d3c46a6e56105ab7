#pragma once

#include <memory>
#include <string>

#include "mvc/Mediator.h"

namespace dirudu {

class AppInfoProxy;

// Follows the phone's notifications of other applications through the Android side's listener
// service and reports each posted and removed one in the log. Main thread.
class AndroidNotificationListenerMediator : public mvc::Mediator {
public:
    static constexpr const char* NAME = "AndroidNotificationListenerMediator";

    explicit AndroidNotificationListenerMediator(std::shared_ptr<AppInfoProxy> appInfoProxy);
    ~AndroidNotificationListenerMediator() override;

    // Hooks the service's reports, asks for notification access when the application has none,
    // and starts the service.
    void OnRegister() override;
    void OnRemove() override;

    void OnNotificationPosted(std::string packageName, int id, int badge);
    void OnNotificationRemoved(std::string packageName, int id);

private:
    void Listen(bool on);

    std::shared_ptr<AppInfoProxy> m_AppInfoProxy;
    bool m_Listening = false;
};

}  // namespace dirudu
