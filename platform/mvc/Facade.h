#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "mvc/Controller.h"
#include "mvc/ICommand.h"
#include "mvc/Model.h"
#include "mvc/View.h"

namespace mvc {

class Mediator;
class Notification;
class Proxy;

// The entry to one multiton core: the model, view and controller of a key. Facades live
// in a process-wide registry by key until RemoveCore. Everything but the registry is
// used on the main thread only.
class Facade : public std::enable_shared_from_this<Facade> {
public:
    using Factory = std::function<std::shared_ptr<Facade>(const std::string& key)>;

    explicit Facade(std::string key);
    virtual ~Facade();
    Facade(const Facade&) = delete;
    Facade& operator=(const Facade&) = delete;

    // The facade registered under the key, made with the factory (a plain facade when none
    // is given) and registered when there is none. Throws std::invalid_argument for an
    // empty key and std::logic_error when the factory makes nothing or a facade of another key.
    static std::shared_ptr<Facade> GetInstance(const std::string& key, const Factory& factory = {});
    // The same, made as T; null when the key holds a facade of another class.
    template <class T>
    static std::shared_ptr<T> GetInstanceAs(const std::string& key) {
        return std::dynamic_pointer_cast<T>(
            GetInstance(key, [](const std::string& k) { return std::make_shared<T>(k); }));
    }
    static bool HasCore(const std::string& key);
    // Removes the commands, mediators and proxies of the key (each mediator and proxy told
    // OnRemove) and then the facade itself. An unknown key is ignored.
    static void RemoveCore(const std::string& key);

    const std::string& Key() const { return m_MultitonKey; }
    // True once the core was removed; a removed facade refuses new registrations.
    bool IsRemoved() const { return m_Removed; }

    void RegisterCommand(const std::string& notificationName, CommandFactory factory);
    template <class T>
    void RegisterCommand(const std::string& notificationName) {
        RegisterCommand(notificationName, [] { return std::make_unique<T>(); });
    }
    void RemoveCommand(const std::string& notificationName);
    bool HasCommand(const std::string& notificationName) const;

    void RegisterProxy(std::shared_ptr<Proxy> proxy);
    std::shared_ptr<Proxy> RetrieveProxy(const std::string& proxyName) const;
    template <class T>
    std::shared_ptr<T> RetrieveProxy(const std::string& proxyName) const {
        return std::dynamic_pointer_cast<T>(RetrieveProxy(proxyName));
    }
    std::shared_ptr<Proxy> RemoveProxy(const std::string& proxyName);
    bool HasProxy(const std::string& proxyName) const;

    // False when the name is taken (the first mediator stays) or the core was removed.
    bool RegisterMediator(std::shared_ptr<Mediator> mediator);
    std::shared_ptr<Mediator> RetrieveMediator(const std::string& mediatorName) const;
    template <class T>
    std::shared_ptr<T> RetrieveMediator(const std::string& mediatorName) const {
        return std::dynamic_pointer_cast<T>(RetrieveMediator(mediatorName));
    }
    std::shared_ptr<Mediator> RemoveMediator(const std::string& mediatorName);
    bool HasMediator(const std::string& mediatorName) const;

    void SendNotification(const std::string& notificationName, std::any body = {}, const std::string& type = {});
    void NotifyObservers(const Notification& notification);

    const Model& GetModel() const { return m_Model; }
    const View& GetView() const { return m_View; }

private:
    void RemoveAllRegistrations();

    std::string m_MultitonKey;
    bool m_Removed = false;
    Model m_Model;
    View m_View;
    Controller m_Controller;
};

} // namespace mvc
