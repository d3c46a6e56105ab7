#pragma once

#include <string>
#include <unordered_map>

#include "mvc/ICommand.h"

namespace mvc {

class Notification;
class View;

// The commands of one multiton key: a factory per notification name; each notification
// of that name runs a new command made by it.
class Controller {
public:
    Controller(std::string key, View& view);
    ~Controller();
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    // Registering a name again replaces its factory; the command still runs once per notification.
    void RegisterCommand(const std::string& notificationName, CommandFactory factory);
    void ExecuteCommand(const Notification& notification);
    bool HasCommand(const std::string& notificationName) const;
    void RemoveCommand(const std::string& notificationName);
    void RemoveAll();

private:
    std::string m_MultitonKey;
    View& m_View;
    std::unordered_map<std::string, CommandFactory> m_CommandMap;
};

} // namespace mvc
