/*
 * Finds the facade by key on each call and stores no pointer to it; an empty key makes sending
 * throw.
 */
#include "mvc/Notifier.h"

#include <stdexcept>

#include "mvc/Facade.h"

namespace mvc {

std::shared_ptr<Facade> Notifier::GetFacade() const {
    if (m_MultitonKey.empty())
        throw std::logic_error(MULTITON_MSG);
    return Facade::GetInstance(m_MultitonKey);
}

void Notifier::SendNotification(const std::string& notificationName, std::any body, const std::string& type) {
    GetFacade()->SendNotification(notificationName, std::move(body), type);
}

} // namespace mvc
