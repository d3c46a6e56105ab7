#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace mvc {

class Mediator;
class Notification;
class Observer;

// The mediators of one multiton key and the observers of each notification name.
class View {
public:
    explicit View(std::string key);
    ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    void RegisterObserver(const std::string& notificationName, std::shared_ptr<Observer> observer);
    void RemoveObserver(const std::string& notificationName, const void* notifyContext);
    // Calls the observers of the name that were registered when the call began, in
    // registration order; one removed on the way is skipped, one added is not called.
    void NotifyObservers(const Notification& notification);

    // A second mediator under a name that is taken is refused (returns false).
    bool RegisterMediator(std::shared_ptr<Mediator> mediator);
    std::shared_ptr<Mediator> RetrieveMediator(const std::string& mediatorName) const;
    bool HasMediator(const std::string& mediatorName) const;
    // Returns the removed mediator, or null when none had the name.
    std::shared_ptr<Mediator> RemoveMediator(const std::string& mediatorName);
    // Removes every mediator (each told OnRemove) and every observer.
    void RemoveAll();
    std::size_t MediatorCount() const { return m_Mediators.size(); }
    std::size_t ObserverCount(const std::string& notificationName) const;

private:
    std::string m_MultitonKey;
    std::vector<std::shared_ptr<Mediator>> m_Mediators;
    std::unordered_map<std::string, std::vector<std::shared_ptr<Observer>>> m_ObserverMap;
};

} // namespace mvc
