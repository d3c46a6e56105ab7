/*
 * Delivers notifications by name: each name maps to an ordered list of observers, and a mediator
 * takes part through one observer per listed interest, with its address as the context.
 * Registration adds those observers and then calls OnRegister; removal deactivates and erases them
 * and then calls OnRemove. Delivery walks a copy of the list, so the active flag on the shared
 * observers is what stops a removed one.
 */
#include "mvc/View.h"

#include <algorithm>

#include "mvc/Mediator.h"
#include "mvc/Notification.h"
#include "mvc/Observer.h"

namespace mvc {

View::View(std::string key) : m_MultitonKey(std::move(key)) {}

View::~View() = default;

void View::RegisterObserver(const std::string& notificationName, std::shared_ptr<Observer> observer) {
    if (observer)
        m_ObserverMap[notificationName].push_back(std::move(observer));
}

// Removes only the first observer with the context, so a context registered twice under the name
// keeps its second entry.
void View::RemoveObserver(const std::string& notificationName, const void* notifyContext) {
    auto it = m_ObserverMap.find(notificationName);
    if (it == m_ObserverMap.end())
        return;
    auto& observers = it->second;
    auto match = std::find_if(observers.begin(), observers.end(),
                              [&](const auto& observer) { return observer->CompareNotifyContext(notifyContext); });
    if (match != observers.end()) {
        (*match)->Deactivate();
        observers.erase(match);
    }
    if (observers.empty())
        m_ObserverMap.erase(it);
}

void View::NotifyObservers(const Notification& notification) {
    auto it = m_ObserverMap.find(notification.Name());
    if (it == m_ObserverMap.end())
        return;
    // A snapshot: observers may register and remove others while being notified.
    const std::vector<std::shared_ptr<Observer>> snapshot = it->second;
    // The copy shares the observers themselves. With A, B and C listed, A removing B clears the
    // flag that this loop then sees on B, while A adding D changes only the map's list.
    for (const auto& observer : snapshot)
        observer->NotifyObserver(notification);
}

bool View::RegisterMediator(std::shared_ptr<Mediator> mediator) {
    if (!mediator || HasMediator(mediator->MediatorName()))
        return false;
    mediator->InitializeNotifier(m_MultitonKey);
    m_Mediators.push_back(mediator);

    // Weak, so that an observer still held by a snapshot does not keep a removed mediator alive.
    std::weak_ptr<Mediator> weak = mediator;
    for (const std::string& interest : mediator->ListNotificationInterests()) {
        auto observer = std::make_shared<Observer>(
            [weak](const Notification& notification) {
                // Held for the call, so a mediator that removes itself finishes its handler.
                if (std::shared_ptr<Mediator> target = weak.lock())
                    target->HandleNotification(notification);
            },
            mediator.get());
        RegisterObserver(interest, std::move(observer));
    }
    // Runs last, so a notification sent from OnRegister can already reach this mediator.
    mediator->OnRegister();
    return true;
}

std::shared_ptr<Mediator> View::RetrieveMediator(const std::string& mediatorName) const {
    auto it = std::find_if(m_Mediators.begin(), m_Mediators.end(),
                           [&](const auto& mediator) { return mediator->MediatorName() == mediatorName; });
    return it == m_Mediators.end() ? nullptr : *it;
}

bool View::HasMediator(const std::string& mediatorName) const {
    return RetrieveMediator(mediatorName) != nullptr;
}

std::shared_ptr<Mediator> View::RemoveMediator(const std::string& mediatorName) {
    auto it = std::find_if(m_Mediators.begin(), m_Mediators.end(),
                           [&](const auto& mediator) { return mediator->MediatorName() == mediatorName; });
    if (it == m_Mediators.end())
        return nullptr;
    // Keeps the mediator alive once it is out of the vector, as its address is compared below and
    // OnRemove still has to run.
    std::shared_ptr<Mediator> mediator = *it;
    m_Mediators.erase(it);
    // Remove by context in every list, so interests that changed since registration do not linger.
    for (auto entry = m_ObserverMap.begin(); entry != m_ObserverMap.end();) {
        auto& observers = entry->second;
        for (auto observer = observers.begin(); observer != observers.end();) {
            if ((*observer)->CompareNotifyContext(mediator.get())) {
                (*observer)->Deactivate();
                observer = observers.erase(observer);
            } else {
                ++observer;
            }
        }
        entry = observers.empty() ? m_ObserverMap.erase(entry) : std::next(entry);
    }
    // Its observers are gone by now, so a notification sent from OnRemove does not come back to
    // this mediator.
    mediator->OnRemove();
    return mediator;
}

void View::RemoveAll() {
    // One at a time from the front: an OnRemove may itself remove other mediators.
    while (!m_Mediators.empty())
        RemoveMediator(m_Mediators.front()->MediatorName());
    // Observers without a mediator may still sit in a snapshot further up the stack, where
    // clearing the map alone would not stop them.
    for (auto& [name, observers] : m_ObserverMap)
        for (auto& observer : observers)
            observer->Deactivate();
    m_ObserverMap.clear();
}

std::size_t View::ObserverCount(const std::string& notificationName) const {
    auto it = m_ObserverMap.find(notificationName);
    return it == m_ObserverMap.end() ? 0 : it->second.size();
}

} // namespace mvc
