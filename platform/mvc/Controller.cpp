/*
 * Runs commands by observing the View: the first registration of a name adds one observer, which
 * leads back to ExecuteCommand and the factory stored for that name. The command map and the
 * View's observers must change together, with one observer for each name in the map.
 */
#include "mvc/Controller.h"

#include "mvc/Notification.h"
#include "mvc/Observer.h"
#include "mvc/View.h"

namespace mvc {

Controller::Controller(std::string key, View& view) : m_MultitonKey(std::move(key)), m_View(view) {}

Controller::~Controller() = default;

void Controller::RegisterCommand(const std::string& notificationName, CommandFactory factory) {
    // An empty factory is ignored and an earlier registration stays.
    if (!factory)
        return;
    auto [it, inserted] = m_CommandMap.insert_or_assign(notificationName, std::move(factory));
    // A replaced factory is found through the observer already there; a second observer would run
    // the command twice.
    if (inserted) {
        m_View.RegisterObserver(notificationName,
                                std::make_shared<Observer>(
                                    [this](const Notification& notification) { ExecuteCommand(notification); }, this));
    }
}

void Controller::ExecuteCommand(const Notification& notification) {
    auto it = m_CommandMap.find(notification.Name());
    if (it == m_CommandMap.end())
        return;
    // A copy: the command may remove or replace its own registration.
    const CommandFactory factory = it->second;
    std::unique_ptr<ICommand> command = factory();
    if (!command)
        return;
    // The command gets its key before it runs.
    command->InitializeNotifier(m_MultitonKey);
    command->Execute(notification);
}

bool Controller::HasCommand(const std::string& notificationName) const {
    return m_CommandMap.count(notificationName) != 0;
}

void Controller::RemoveCommand(const std::string& notificationName) {
    if (m_CommandMap.erase(notificationName) != 0)
        m_View.RemoveObserver(notificationName, this);
}

void Controller::RemoveAll() {
    for (const auto& [name, factory] : m_CommandMap)
        m_View.RemoveObserver(name, this);
    // Cleared after the loop, which still reads the names from the map.
    m_CommandMap.clear();
}

} // namespace mvc
