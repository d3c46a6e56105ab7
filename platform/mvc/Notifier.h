#pragma once

#include <any>
#include <memory>
#include <string>

namespace mvc {

class Facade;

// Base of everything that sends notifications through the facade of its multiton key.
class Notifier {
public:
    static constexpr const char* MULTITON_MSG = "multitonKey for this Notifier not yet initialized!";

    virtual ~Notifier() = default;

    virtual void InitializeNotifier(const std::string& key) { m_MultitonKey = key; }
    const std::string& MultitonKey() const { return m_MultitonKey; }

    virtual void SendNotification(const std::string& notificationName, std::any body = {}, const std::string& type = {});

protected:
    // The facade of the key, created as a plain facade when missing; throws std::logic_error
    // with MULTITON_MSG before InitializeNotifier ran.
    std::shared_ptr<Facade> GetFacade() const;

    std::string m_MultitonKey;
};

} // namespace mvc
