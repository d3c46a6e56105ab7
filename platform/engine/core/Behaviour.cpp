/*
 * Gives a component its enabled flag, routines and delayed calls, mostly by passing requests on.
 * Delayed calls and enabling go to the current World, and routines to the current
 * RoutineScheduler; the behaviour itself keeps handles to the routines it started and a table of
 * callbacks by name. When a needed service is absent, a call does nothing or gives an empty or
 * false answer, except that SetEnabled still stores the flag.
 */
#include "engine/core/Behaviour.h"

#include <unordered_map>

#include "engine/app/Debug.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

struct Behaviour::Invokables {
    std::unordered_map<std::string, std::function<void()>> methods;
};

Behaviour::Behaviour() = default;
// Defined here, where Invokables is complete, because the unique_ptr member must be able to delete
// it.
Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool value) {
    if (detail::World* world = detail::World::Require("Behaviour::SetEnabled"))
        world->SetEnabled(this, value);
    else
        m_Enabled = value;
}

bool Behaviour::isActiveAndEnabled() const {
    return m_Enabled && sceneObjectPtr() && sceneObjectPtr()->activeInHierarchy();
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    detail::RoutineScheduler* scheduler = detail::RoutineScheduler::Current();
    if (!scheduler || !detail::World::Require("StartCoroutine")) return {};
    if (!routine) return {};
    // The scene object is used without a null test here, so a routine may be started only on a
    // behaviour attached to one.
    if (!sceneObjectPtr()->activeInHierarchy() || isBeingDestroyed()) {
        Debug::LogError("Coroutine couldn't be started because the object '" + name() + "' is inactive!");
        return {};
    }
    const std::size_t count = m_Routines.size();
    // Ended handles are swept out only when the count is a power of two from 16 up: at 16 or 32,
    // but not at 24, where 24 & 23 is 16. This bounds the build-up without a scan on each start.
    if (count >= 16 && (count & (count - 1)) == 0)
        std::erase_if(m_Routines, [](const RoutineHandle& h) { return !h.IsRunning(); });
    RoutineHandle handle = scheduler->Start(this, std::move(routine));
    // A routine may finish within Start, before its first wait, and then there is nothing to
    // remember.
    if (handle.IsRunning()) m_Routines.push_back(handle);
    return handle;
}

void Behaviour::StopCoroutine(RoutineHandle handle) {
    detail::RoutineScheduler* scheduler = detail::RoutineScheduler::Current();
    if (!scheduler || !handle) return;
    // A handle to another behaviour's routine is ignored. The stopped handle stays in m_Routines
    // until a later sweep or StopAllCoroutines.
    if (scheduler->OwnerOf(handle) == this) scheduler->Stop(handle);
}

void Behaviour::StopAllCoroutines() {
    detail::RoutineScheduler* scheduler = detail::RoutineScheduler::Current();
    // The list is moved out first, so a routine started on this behaviour during a Stop goes into
    // the emptied member and does not disturb the loop.
    std::vector<RoutineHandle> routines = std::move(m_Routines);
    m_Routines.clear();
    if (!scheduler) return;
    for (const RoutineHandle& handle : routines)
        if (scheduler->OwnerOf(handle) == this) scheduler->Stop(handle);
}

void Behaviour::RegisterInvokable(std::string name, std::function<void()> method) {
    if (!m_Invokables) m_Invokables = std::make_unique<Invokables>();
    // Registering a name again replaces its callback.
    m_Invokables->methods[std::move(name)] = std::move(method);
}

namespace {
const std::function<void()>* FindMethod(const Behaviour& self, const std::unordered_map<std::string, std::function<void()>>* methods,
                                        std::string_view name) {
    if (methods) {
        auto it = methods->find(std::string(name));
        if (it != methods->end()) return &it->second;
    }
    Debug::LogError("Trying to Invoke method: " + self.name() + "." + std::string(name) + " couldn't be called.");
    return nullptr;
}
}  // namespace

void Behaviour::Invoke(std::string_view methodName, float delaySeconds) {
    // The callback is copied into the call, so registering the name anew does not alter calls
    // already scheduled. An unknown name is logged and schedules nothing.
    if (auto* method = FindMethod(*this, m_Invokables ? &m_Invokables->methods : nullptr, methodName))
        Invoke(std::string(methodName), *method, delaySeconds);
}

void Behaviour::Invoke(std::string name, std::function<void()> callback, float delaySeconds) {
    // A repeat rate of 0 marks a single call, which is why InvokeRepeating refuses rates of 0 or
    // less.
    if (detail::World* world = detail::World::Require("Invoke"))
        world->AddInvoke(this, std::move(name), std::move(callback), delaySeconds, 0.0f);
}

void Behaviour::InvokeRepeating(std::string_view methodName, float delaySeconds, float repeatRateSeconds) {
    if (auto* method = FindMethod(*this, m_Invokables ? &m_Invokables->methods : nullptr, methodName))
        InvokeRepeating(std::string(methodName), *method, delaySeconds, repeatRateSeconds);
}

void Behaviour::InvokeRepeating(std::string name, std::function<void()> callback, float delaySeconds,
                                float repeatRateSeconds) {
    if (repeatRateSeconds <= 0.0f) {
        Debug::LogError("InvokeRepeating of '" + name + "' needs a repeat rate above 0");
        return;
    }
    if (detail::World* world = detail::World::Require("InvokeRepeating"))
        world->AddInvoke(this, std::move(name), std::move(callback), delaySeconds, repeatRateSeconds);
}

void Behaviour::CancelInvoke() {
    // The final true asks for all calls of this behaviour, whatever their name; the overload below
    // passes false to match one name.
    if (detail::World* world = detail::World::Current()) world->CancelInvokes(this, {}, true);
}

void Behaviour::CancelInvoke(std::string_view name) {
    if (detail::World* world = detail::World::Current()) world->CancelInvokes(this, name, false);
}

bool Behaviour::IsInvoking() const {
    detail::World* world = detail::World::Current();
    return world && world->IsInvoking(this, {}, true);
}

bool Behaviour::IsInvoking(std::string_view name) const {
    detail::World* world = detail::World::Current();
    return world && world->IsInvoking(this, name, false);
}

}  // namespace engine
