#pragma once

#include <any>
#include <string>
#include <vector>

#include "mvc/Notifier.h"

namespace mvc {

class Notification;

// A named go-between of a view component and the rest of the facade: it lists the
// notifications it is interested in and is told of each one while registered.
class Mediator : public Notifier {
public:
    static constexpr const char* NAME = "Mediator";

    explicit Mediator(std::string mediatorName = NAME, std::any viewComponent = {});

    virtual const std::string& MediatorName() const { return m_MediatorName; }
    virtual const std::any& ViewComponent() const { return m_ViewComponent; }
    virtual void SetViewComponent(std::any viewComponent) { m_ViewComponent = std::move(viewComponent); }

    virtual std::vector<std::string> ListNotificationInterests() const { return {}; }
    virtual void HandleNotification(const Notification& notification);
    virtual void OnRegister() {}
    virtual void OnRemove() {}

protected:
    std::string m_MediatorName;
    std::any m_ViewComponent;
};

} // namespace mvc
