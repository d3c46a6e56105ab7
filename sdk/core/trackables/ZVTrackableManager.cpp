/*
 * Turns native handles into shared objects and hands them out by class and by newness. A query
 * fills a reused handle list for its type, makes an object for each handle not met before, marks
 * which objects are new, and copies out those that fit the filter and the class. Nothing is
 * removed from the tables, so a handle keeps the same object for the manager's lifetime.
 * Subsystems are found by descriptor id, and their pointers are kept once found.
 */
#include "sdk/core/trackables/ZVTrackableManager.h"

#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/subsystems/ZVSubsystemManager.h"
#include "sdk/core/trackables/ZVPlaneSubsystem.h"
#include "sdk/core/trackables/ZVTrackableImage.h"
#include "sdk/core/trackables/ZVTrackableImageSubsystem.h"
#include "sdk/core/trackables/ZVTrackablePlane.h"
#include "sdk/core/trackables/ZVTrackableSubsystem.h"

namespace dirudu {

namespace {

// The last subsystem made by a registered descriptor of the id.
template <class Descriptor>
auto* Lookup() {
    std::vector<Descriptor*> descriptors;
    ZVSubsystemManager::GetSubsystemDescriptors(descriptors);
    // The type is read from Create's signature without calling it. It stays null when no
    // descriptor has the id, and the getters then search again on their next call.
    decltype(std::declval<Descriptor&>().Create()) made = nullptr;
    for (Descriptor* descriptor : descriptors)
        if (descriptor->id() == Descriptor::Name) made = descriptor->Create();
    return made;
}

}  // namespace

ZVTrackableManager* ZVTrackableManager::Current() {
    // The cast gives null both for an empty factory and for one of another class, so callers test
    // a single condition. The pointer does not own the manager.
    return dynamic_cast<ZVTrackableManager*>(ZVSessionManager::Instance().TrackableFactory().get());
}

ZVTrackableSubsystem* ZVTrackableManager::TrackableSubsystem() {
    if (m_TrackableSubsystem == nullptr) m_TrackableSubsystem = Lookup<ZVTrackableSubsystemDescriptor>();
    return m_TrackableSubsystem;
}

ZVPlaneSubsystem* ZVTrackableManager::PlaneSubsystem() {
    if (m_PlaneSubsystem == nullptr) m_PlaneSubsystem = Lookup<ZVPlaneSubsystemDescriptor>();
    return m_PlaneSubsystem;
}

ZVTrackableImageSubsystem* ZVTrackableManager::TrackableImageSubsystem() {
    if (m_TrackableImagesSubsystem == nullptr) m_TrackableImagesSubsystem = Lookup<ZVTrackableImageSubsystemDescriptor>();
    return m_TrackableImagesSubsystem;
}

// A subsystem that cannot be found is skipped and the others still get the call. Pause, Resume and
// Stop follow the same pattern.
void ZVTrackableManager::Start() {
    if (auto* subsystem = TrackableSubsystem()) subsystem->Start();
    if (auto* subsystem = PlaneSubsystem()) subsystem->Start();
    if (auto* subsystem = TrackableImageSubsystem()) subsystem->Start();
}

void ZVTrackableManager::Pause() {
    if (auto* subsystem = TrackableSubsystem()) subsystem->Pause();
    if (auto* subsystem = PlaneSubsystem()) subsystem->Pause();
    if (auto* subsystem = TrackableImageSubsystem()) subsystem->Pause();
}

void ZVTrackableManager::Resume() {
    if (auto* subsystem = TrackableSubsystem()) subsystem->Resume();
    if (auto* subsystem = PlaneSubsystem()) subsystem->Resume();
    if (auto* subsystem = TrackableImageSubsystem()) subsystem->Resume();
}

void ZVTrackableManager::Stop() {
    if (auto* subsystem = TrackableSubsystem()) subsystem->Stop();
    if (auto* subsystem = PlaneSubsystem()) subsystem->Stop();
    if (auto* subsystem = TrackableImageSubsystem()) subsystem->Stop();
}

void ZVTrackableManager::UpdateTrackables(TrackableType type) {
    ZVTrackableSubsystem* subsystem = TrackableSubsystem();
    if (subsystem == nullptr || !subsystem->running()) return;
    // After a failed update no objects are made, and the query goes on with those from earlier
    // calls.
    if (!subsystem->UpdateTrackables(type, m_TempTrackableHandles)) return;
    // Called for its effect on the tables; a handle already known costs one lookup.
    for (std::uint64_t handle : m_TempTrackableHandles) Create(handle);
}

// Null means a zero handle, a subsystem that is not running, or a type without a class.
std::shared_ptr<ZVTrackable> ZVTrackableManager::Create(std::uint64_t handle) {
    ZVTrackableSubsystem* subsystem = TrackableSubsystem();
    if (handle == 0 || subsystem == nullptr || !subsystem->running()) return nullptr;
    if (auto found = m_TrackableDict.find(handle); found != m_TrackableDict.end()) return found->second;

    const TrackableType type = subsystem->GetTrackableType(handle);
    std::shared_ptr<ZVTrackable> made;
    if (type == TrackableType::TRACKABLE_PLANE) {
        made = std::make_shared<ZVTrackablePlane>(handle);
    } else if (type == TrackableType::TRACKABLE_IMAGE) {
        made = std::make_shared<ZVTrackableImage>(handle);
    } else {
        // Raised here, this would break every query of every frame for as long as the library
        // reports the handle: it is logged once and left out.
        if (m_UnknownTypeHandles.insert(handle).second)
            ZVDebugger::Error("TrackableFactory::No constructor for requested trackable type.");
        return nullptr;
    }
    m_TrackableDict[handle] = made;
    auto& ofType = m_TrackableTypeDict[type];
    // The insert succeeds once per handle and type, which keeps duplicates out of the ordered
    // list.
    if (ofType.emplace(handle, made).second) m_AllTrackables.push_back(made);
    return made;
}

template <class T>
void ZVTrackableManager::Query(std::vector<std::shared_ptr<T>>& trackables, TrackableType type,
                               ZVTrackableQueryFilter filter) {
    // If the first plane query finds two planes, the New filter returns both; repeating it with no
    // further handles returns none, while All still returns two.
    UpdateTrackables(type);
    m_NewTrackables.clear();
    for (const auto& trackable : m_AllTrackables) {
        // Raw pointers work as keys because m_AllTrackables keeps every object alive, so an
        // address cannot be reused by a later one.
        if (m_OldTrackables.insert(trackable.get()).second) m_NewTrackables.push_back(trackable);
    }
    trackables.clear();
    const std::vector<std::shared_ptr<ZVTrackable>>* from = filter == ZVTrackableQueryFilter::All   ? &m_AllTrackables
                                                            : filter == ZVTrackableQueryFilter::New ? &m_NewTrackables
                                                                                                    : nullptr;
    // The output was cleared above, so any filter other than All or New yields an empty list.
    if (from == nullptr) return;
    // The cast picks the class; the type argument only steers which handles were requested.
    for (const auto& trackable : *from)
        if (auto typed = std::dynamic_pointer_cast<T>(trackable)) trackables.push_back(std::move(typed));
}

void ZVTrackableManager::GetTrackables(std::vector<std::shared_ptr<ZVTrackablePlane>>& trackables,
                                       ZVTrackableQueryFilter filter) {
    Query(trackables, TrackableType::TRACKABLE_PLANE, filter);
}

void ZVTrackableManager::GetTrackables(std::vector<std::shared_ptr<ZVTrackableImage>>& trackables,
                                       ZVTrackableQueryFilter filter) {
    Query(trackables, TrackableType::TRACKABLE_IMAGE, filter);
}

}  // namespace dirudu
