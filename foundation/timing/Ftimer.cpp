#include "foundation/timing/Ftimer.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "foundation/singleton/SingletonSupport.h"
#include "foundation/text/TypeName.h"

namespace dirudu {

std::vector<std::shared_ptr<Ftimer::EventData>> Ftimer::s_EList;
std::unordered_map<std::string, std::shared_ptr<Ftimer::EventData>> Ftimer::s_EDict;
engine::Ref<Ftimer> Ftimer::s_Instance;
bool Ftimer::s_IsInit = false;
std::uint64_t Ftimer::s_Run = 0;

// Events of an earlier engine run do not carry over into a new one.
void Ftimer::SyncRun() {
    const std::uint64_t run = singleton_detail::CurrentRun();
    if (run == 0 || run == s_Run) return;
    s_Run = run;
    s_EList.clear();
    s_EDict.clear();
    s_Instance = nullptr;
}

void Ftimer::Init() {
    SyncRun();
    if (s_IsInit || s_Instance) return;
    s_Instance = engine::SceneObject::Create("Ftimer")->AddComponent<Ftimer>();
}

void Ftimer::SortByEndTime() {
    std::stable_sort(s_EList.begin(), s_EList.end(),
                     [](const auto& a, const auto& b) { return a->endtime < b->endtime; });
}

bool Ftimer::AddEvent(const std::string& eventId, float time, std::function<void()> callback) {
    Init();
    if (time < 0.0f || !callback) {
        engine::Debug::LogError("the event is illegal!");
        return false;
    }
    if (s_EDict.count(eventId) > 0) return false;
    auto event = std::make_shared<EventData>();
    event->key = eventId;
    event->delay = time;
    event->function = std::move(callback);
    event->endtime = engine::Time::time() + time;
    s_EList.push_back(event);
    s_EDict.emplace(eventId, event);
    SortByEndTime();
    return true;
}

void Ftimer::Reset(const std::string& key) {
    SyncRun();
    auto found = s_EDict.find(key);
    if (found == s_EDict.end()) {
        engine::Debug::Log("ther is not the key:" + key);
        return;
    }
    found->second->endtime = engine::Time::time() + found->second->delay;
    SortByEndTime();
}

bool Ftimer::HasTimer(const std::string& key) {
    SyncRun();
    return s_EDict.count(key) > 0;
}

void Ftimer::RemoveEvent(const std::shared_ptr<EventData>& event) {
    auto found = s_EDict.find(event->key);
    if (found != s_EDict.end() && found->second == event) s_EDict.erase(found);
    std::erase(s_EList, event);
}

void Ftimer::Update() {
    SyncRun();
    while (!s_EList.empty()) {
        if (engine::Time::time() < s_EList.front()->endtime) return;
        // Held here: the callback may add events and so reorder the list.
        std::shared_ptr<EventData> event = s_EList.front();
        try {
            event->function();
        } catch (const std::exception& error) {
            engine::Debug::LogError("OprateTimeUpEvent exception:" + GetTypeFullName(typeid(error)) + ": " + error.what());
            RemoveEvent(event);
            throw;
        } catch (...) {
            engine::Debug::LogError("OprateTimeUpEvent exception:unknown exception");
            RemoveEvent(event);
            throw;
        }
        RemoveEvent(event);
    }
}

}  // namespace dirudu
