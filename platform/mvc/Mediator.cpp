/*
 * Supplies the constructor, where an empty name falls back to NAME, and a default handler that
 * ignores the notification.
 */
#include "mvc/Mediator.h"

#include "mvc/Notification.h"

namespace mvc {

Mediator::Mediator(std::string mediatorName, std::any viewComponent)
    : m_MediatorName(mediatorName.empty() ? NAME : std::move(mediatorName)), m_ViewComponent(std::move(viewComponent)) {}

void Mediator::HandleNotification(const Notification&) {}

} // namespace mvc
