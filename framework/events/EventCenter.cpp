#include "framework/events/EventCenter.h"

#include <algorithm>
#include <exception>

#include "engine/app/Debug.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/events/MonoDelegate.h"

namespace dirudu {

engine::Ref<EventCenter> EventCenter::instance;

engine::Ref<EventCenter> EventCenter::Instance() {
    if (instance) return instance;
    engine::Ref<engine::SceneObject> hidden = MonoDelegate::GetHiddenObject();
    if (!hidden) return {};
    instance = hidden->GetComponent<EventCenter>();
    if (!instance) instance = hidden->AddComponent<EventCenter>();
    return instance;
}

void EventCenter::AddEventListener(const std::string& eventName, const Handler& eventHandler,
                                   bool onlyHaveOneThisEventName) {
    std::vector<Handler>& listeners = eventHandlers[eventName];
    if (onlyHaveOneThisEventName) listeners.clear();
    listeners.push_back(eventHandler);
}

void EventCenter::RemoveEventListener(const std::string& eventName, const Handler& eventHandler) {
    auto found = eventHandlers.find(eventName);
    if (found == eventHandlers.end()) return;
    std::vector<Handler>& listeners = found->second;
    auto last = std::find(listeners.rbegin(), listeners.rend(), eventHandler);
    if (last != listeners.rend()) listeners.erase(std::next(last).base());
    if (listeners.empty()) eventHandlers.erase(found);
}

void EventCenter::RemoveAllEventListeners(const std::string& eventName) { eventHandlers.erase(eventName); }

void EventCenter::DispatchEvent(const std::string& eventName, const std::any& sender, const std::any& param) {
    auto found = eventHandlers.find(eventName);
    if (found == eventHandlers.end()) {
        const LogLevel level = ZVLogger::logLevel();
        if (level == LogLevel::Debug || level == LogLevel::All) ZVLogger::Warning("[EventCenter] hasn't the key:" + eventName);
        return;
    }
    if (found->second.empty()) {
        eventHandlers.erase(found);
        return;
    }
    // Listeners added or removed by a listener take effect from the next dispatch.
    const std::vector<Handler> snapshot = found->second;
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

void EventCenter::clean() { eventHandlers.clear(); }

}  // namespace dirudu
