#include "foundation/singleton/BaseService.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "foundation/singleton/ServiceManager.h"
#include "foundation/text/StringUtility.h"

namespace dirudu {

BaseService<>::EventList& BaseService<>::EventList::operator+=(const CustomEventHandler& handler) {
    std::shared_ptr<const List> current = m_List.load();
    while (true) {
        auto next = std::make_shared<List>(current ? *current : List{});
        next->push_back(handler);
        if (m_List.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) break;
    }
    return *this;
}

BaseService<>::EventList& BaseService<>::EventList::operator-=(const CustomEventHandler& handler) {
    std::shared_ptr<const List> current = m_List.load();
    while (current) {
        auto found = std::find(current->rbegin(), current->rend(), handler);
        if (found == current->rend()) break;
        auto next = std::make_shared<List>(*current);
        next->erase(next->begin() + (std::distance(found, current->rend()) - 1));
        std::shared_ptr<const List> replacement;
        if (!next->empty()) replacement = std::move(next);
        if (m_List.compare_exchange_weak(current, replacement)) break;
    }
    return *this;
}

bool BaseService<>::EventList::HasListeners() const {
    std::shared_ptr<const List> current = m_List.load();
    return current && !current->empty();
}

void BaseService<>::RaiseEvent(const std::string& eventName, std::vector<std::any> parameters) {
    std::shared_ptr<const EventList::List> listeners = Event.m_List.load();
    if (!listeners || listeners->empty()) return;
    const CustomEventArgs args(eventName, std::move(parameters));
    for (const CustomEventHandler& listener : *listeners) {
        if (listener) listener(this, args);
    }
}

namespace service_detail {

engine::Ref<BaseService<>> FindOrAddService(const std::string& typeName, bool add,
                                            engine::Ref<BaseService<>> (*create)(engine::SceneObject&)) {
    engine::Ref<ServiceManager> manager = ServiceManager::Instance();
    if (!manager) return {};
    if (engine::Ref<BaseService<>> existing = manager->GetServiceCore(typeName)) return existing;
    return add ? manager->AddServiceCore(typeName, create) : engine::Ref<BaseService<>>();
}

void LogQuitWarning(const std::string& shortName) {
    engine::Debug::LogWarning(
        StringUtility::Format("[{0}] Instance: already destroyed on application quit. returning null", shortName));
}

}  // namespace service_detail
}  // namespace dirudu
