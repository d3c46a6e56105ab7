/*
 * Keeps one Facade for each key in a process-wide registry and passes calls on to that facade's
 * model, view and controller. GetInstance finds or makes a core; RemoveCore first empties it and
 * then takes it out of the registry. From the start of removal new registrations are turned away,
 * while lookups, removals and notifications still go through. The registry's mutex guards the map
 * alone, not the calls made on a facade.
 */
#include "mvc/Facade.h"

#include <map>
#include <mutex>
#include <stdexcept>

#include "mvc/Mediator.h"
#include "mvc/Notification.h"
#include "mvc/Proxy.h"

namespace mvc {

namespace {

struct Registry {
    std::mutex Mutex;
    std::map<std::string, std::shared_ptr<Facade>> Facades;
};

Registry& GetRegistry() {
    // Made on first use, so it is ready even for a call during static initialisation.
    static Registry s_Registry;
    return s_Registry;
}

// Returns a shared owner, so the facade stays alive after the lock is released even if another
// thread erases it.
std::shared_ptr<Facade> Find(const std::string& key) {
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.Mutex);
    auto it = registry.Facades.find(key);
    return it == registry.Facades.end() ? nullptr : it->second;
}

} // namespace

// The parts are given m_MultitonKey because `key` has been moved from; this needs m_MultitonKey to
// be declared before them.
Facade::Facade(std::string key)
    : m_MultitonKey(std::move(key)), m_Model(m_MultitonKey), m_View(m_MultitonKey), m_Controller(m_MultitonKey, m_View) {}

Facade::~Facade() = default;

std::shared_ptr<Facade> Facade::GetInstance(const std::string& key, const Factory& factory) {
    if (key.empty())
        throw std::invalid_argument("A facade needs a non-empty key.");
    if (std::shared_ptr<Facade> existing = Find(key))
        return existing;

    // Made outside the lock: a factory may reach other cores.
    std::shared_ptr<Facade> created = factory ? factory(key) : std::make_shared<Facade>(key);
    if (!created)
        throw std::logic_error("The facade factory for \"" + key + "\" made nothing.");
    // The parts of a facade carry its own key, so it may not be filed under a different one.
    if (created->Key() != key)
        throw std::logic_error("The facade factory for \"" + key + "\" made a facade of key \"" + created->Key() + "\".");

    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.Mutex);
    // Another thread may have registered the key meanwhile. Then try_emplace keeps that facade,
    // both callers get the same one, and the spare is destroyed after the lock is released, since
    // `created` was declared earlier.
    auto [it, inserted] = registry.Facades.try_emplace(key, std::move(created));
    return it->second;
}

bool Facade::HasCore(const std::string& key) {
    return Find(key) != nullptr;
}

void Facade::RemoveCore(const std::string& key) {
    std::shared_ptr<Facade> facade = Find(key);
    // The flag also ends a nested call, when a part being removed asks to remove the same core.
    if (!facade || facade->m_Removed)
        return;
    // Still registered while its parts are told OnRemove, so a notification sent from there
    // reaches this core instead of creating a new one.
    facade->RemoveAllRegistrations();

    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.Mutex);
    auto it = registry.Facades.find(key);
    // The lock was not held during the removal, so the key may be gone or belong to another facade
    // by now; only this one is erased.
    if (it != registry.Facades.end() && it->second == facade)
        registry.Facades.erase(it);
}

void Facade::RemoveAllRegistrations() {
    // Set before the parts are emptied, so that nothing told of its removal can register something
    // new. Commands go first, so notifications sent while the view and the model are emptied no
    // longer run any.
    m_Removed = true;
    m_Controller.RemoveAll();
    m_View.RemoveAll();
    m_Model.RemoveAll();
}

void Facade::RegisterCommand(const std::string& notificationName, CommandFactory factory) {
    // After removal the request is dropped without an error.
    if (!m_Removed)
        m_Controller.RegisterCommand(notificationName, std::move(factory));
}

void Facade::RemoveCommand(const std::string& notificationName) {
    m_Controller.RemoveCommand(notificationName);
}

bool Facade::HasCommand(const std::string& notificationName) const {
    return m_Controller.HasCommand(notificationName);
}

void Facade::RegisterProxy(std::shared_ptr<Proxy> proxy) {
    if (!m_Removed)
        m_Model.RegisterProxy(std::move(proxy));
}

std::shared_ptr<Proxy> Facade::RetrieveProxy(const std::string& proxyName) const {
    return m_Model.RetrieveProxy(proxyName);
}

std::shared_ptr<Proxy> Facade::RemoveProxy(const std::string& proxyName) {
    return m_Model.RemoveProxy(proxyName);
}

bool Facade::HasProxy(const std::string& proxyName) const {
    return m_Model.HasProxy(proxyName);
}

bool Facade::RegisterMediator(std::shared_ptr<Mediator> mediator) {
    // After removal the answer is false and the view is not asked.
    return !m_Removed && m_View.RegisterMediator(std::move(mediator));
}

std::shared_ptr<Mediator> Facade::RetrieveMediator(const std::string& mediatorName) const {
    return m_View.RetrieveMediator(mediatorName);
}

std::shared_ptr<Mediator> Facade::RemoveMediator(const std::string& mediatorName) {
    return m_View.RemoveMediator(mediatorName);
}

bool Facade::HasMediator(const std::string& mediatorName) const {
    return m_View.HasMediator(mediatorName);
}

void Facade::SendNotification(const std::string& notificationName, std::any body, const std::string& type) {
    NotifyObservers(Notification(notificationName, std::move(body), type));
}

// weak_from_this().lock() gives null, where shared_from_this() would throw, for a facade that no
// shared_ptr owns, so such a facade can notify too.
void Facade::NotifyObservers(const Notification& notification) {
    // Kept alive for the whole notification, even if an observer removes this core.
    std::shared_ptr<Facade> self = weak_from_this().lock();
    m_View.NotifyObservers(notification);
}

} // namespace mvc
