/*
 * Keeps a vector of listeners per event name and calls them when that name is dispatched. Changes
 * to the map and the copy taken by DispatchEvent happen under m_Mutex, while the listeners
 * themselves run after it is released. Instance caches the component in s_Instance and looks it up
 * again once that reference no longer holds.
 */
#include "framework/events/EventCenter.h"

#include <algorithm>
#include <exception>

#include "engine/app/Debug.h"
#include "engine/host/Host.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/events/MonoDelegate.h"

namespace dirudu {

engine::Ref<EventCenter> EventCenter::s_Instance;

engine::Ref<EventCenter> EventCenter::Instance() {
    if (s_Instance) return s_Instance;
    // The bus lives on the host's hidden object: once the host has gone (listeners that leave as
    // the process ends) there is none, and none can be made.
    if (!engine::Host::Current()) return {};
    engine::Ref<engine::SceneObject> hidden = MonoDelegate::GetHiddenObject();
    if (!hidden) return {};
    // The component may already sit on the hidden object while the cache is empty, so it is looked
    // up before one is added; a second bus would have its own, separate listeners.
    s_Instance = hidden->GetComponent<EventCenter>();
    if (!s_Instance) s_Instance = hidden->AddComponent<EventCenter>();
    return s_Instance;
}

void EventCenter::AddEventListener(const std::string& eventName, const Handler& eventHandler,
                                   bool onlyHaveOneThisEventName) {
    std::lock_guard lock(m_Mutex);
    // The first listener of a name creates its entry here.
    std::vector<Handler>& listeners = m_EventHandlers[eventName];
    if (onlyHaveOneThisEventName) listeners.clear();
    listeners.push_back(eventHandler);
}

void EventCenter::RemoveEventListener(const std::string& eventName, const Handler& eventHandler) {
    std::lock_guard lock(m_Mutex);
    auto found = m_EventHandlers.find(eventName);
    if (found == m_EventHandlers.end()) return;
    std::vector<Handler>& listeners = found->second;
    auto last = std::find(listeners.rbegin(), listeners.rend(), eventHandler);
    // A reverse iterator's base() lies one past its element, hence std::next. With listeners A, B,
    // A, removing A finds index 2; base() would give 3, std::next(last).base() gives 2, and A, B
    // remain.
    if (last != listeners.rend()) listeners.erase(std::next(last).base());
    if (listeners.empty()) m_EventHandlers.erase(found);
}

void EventCenter::RemoveAllEventListeners(const std::string& eventName) {
    std::lock_guard lock(m_Mutex);
    m_EventHandlers.erase(eventName);
}

void EventCenter::DispatchEvent(const std::string& eventName, const std::any& sender, const std::any& param) {
    // Listeners run from this copy without the lock. One that adds or removes a listener locks
    // m_Mutex again, which would hang if it were still held, as std::mutex is not recursive.
    std::vector<Handler> snapshot;
    {
        std::lock_guard lock(m_Mutex);
        auto found = m_EventHandlers.find(eventName);
        if (found != m_EventHandlers.end() && found->second.empty()) {
            m_EventHandlers.erase(found);
            return;
        }
        // Listeners added or removed by a listener take effect from the next dispatch.
        if (found != m_EventHandlers.end()) snapshot = found->second;
    }
    if (snapshot.empty()) {
        // Raising an event nobody listens to is not an error; it is reported just at the Debug and
        // All levels.
        const LogLevel level = ZVLogger::logLevel();
        if (level == LogLevel::Debug || level == LogLevel::All) ZVLogger::Warning("[EventCenter] hasn't the key:" + eventName);
        return;
    }
    for (const Handler& listener : snapshot) {
        if (!listener) continue;
        const Args args{eventName, param};
        try {
            listener(sender, args);
        } catch (...) {
            engine::Debug::LogException(std::current_exception(), "EventCenter.DispatchEvent " + eventName);
        }
    }
}

void EventCenter::clean() {
    std::lock_guard lock(m_Mutex);
    m_EventHandlers.clear();
}

}  // namespace dirudu
