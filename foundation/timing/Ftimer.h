#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// Keyed one-shot callbacks run in the first frame in which their delay (scaled game time) has
// passed. The driving component lives on a scene object "Ftimer" that is not kept across scene
// changes; pending events survive it and fire once a new one runs. Main thread only.
class Ftimer : public engine::Behaviour {
public:
    struct EventData {
        std::string key;
        float delay = 0.0f;
        float endtime = 0.0f;
        std::function<void()> function;
    };

    // Adds an event due `time` seconds from now. Refuses a negative delay or a missing callback
    // (logging "the event is illegal!") and, silently, a key already pending.
    static bool AddEvent(const std::string& eventId, float time, std::function<void()> callback);
    // Restarts the event's delay from now.
    static void Reset(const std::string& key);
    static bool HasTimer(const std::string& key);
    // Creates the driving component when there is none.
    static void Init();

    // Fires the due events in the order of their due time. A failing callback is logged,
    // dropped and raised again; events also due fire in the next frame.
    void Update() override;

private:
    static void SyncRun();
    static void SortByEndTime();
    static void RemoveEvent(const std::shared_ptr<EventData>& event);

    static std::vector<std::shared_ptr<EventData>> s_EList;
    static std::unordered_map<std::string, std::shared_ptr<EventData>> s_EDict;
    static engine::Ref<Ftimer> s_Instance;
    static bool s_IsInit;
    static std::uint64_t s_Run;
};

}  // namespace dirudu
