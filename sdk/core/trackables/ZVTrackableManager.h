#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "sdk/core/subsystems/ILifecycle.h"
#include "sdk/core/trackables/TrackableTypes.h"

namespace dirudu {

class ZVPlaneSubsystem;
class ZVTrackable;
class ZVTrackableImage;
class ZVTrackableImageSubsystem;
class ZVTrackablePlane;
class ZVTrackableSubsystem;

// The session's trackables: every query asks the library for the handles of its type and makes one
// object per new handle, kept for the session; each object counts as new in exactly one query
// after it was made, whatever type that query asked for. A handle of a type the SDK has no class
// for is logged once and skipped. Lifecycle calls go to the trackable, plane and image subsystems
// in that order. Main thread.
class ZVTrackableManager : public ILifecycle {
public:
    // The session manager's trackable manager, or null.
    static ZVTrackableManager* Current();

    void Start() override;
    void Pause() override;
    void Resume() override;
    void Stop() override;

    // Looked up in the subsystem registry on first use.
    ZVTrackableSubsystem* TrackableSubsystem();
    ZVPlaneSubsystem* PlaneSubsystem();
    ZVTrackableImageSubsystem* TrackableImageSubsystem();

    void GetTrackables(std::vector<std::shared_ptr<ZVTrackablePlane>>& trackables, ZVTrackableQueryFilter filter);
    void GetTrackables(std::vector<std::shared_ptr<ZVTrackableImage>>& trackables, ZVTrackableQueryFilter filter);

    // Every object made, in the order made.
    const std::vector<std::shared_ptr<ZVTrackable>>& AllTrackables() const { return m_AllTrackables; }

private:
    template <class T>
    void Query(std::vector<std::shared_ptr<T>>& trackables, TrackableType type, ZVTrackableQueryFilter filter);
    void UpdateTrackables(TrackableType type);
    std::shared_ptr<ZVTrackable> Create(std::uint64_t handle);

    std::map<std::uint64_t, std::shared_ptr<ZVTrackable>> m_TrackableDict;
    std::map<TrackableType, std::map<std::uint64_t, std::shared_ptr<ZVTrackable>>> m_TrackableTypeDict;
    std::vector<std::shared_ptr<ZVTrackable>> m_AllTrackables;
    std::vector<std::shared_ptr<ZVTrackable>> m_NewTrackables;
    std::set<const ZVTrackable*> m_OldTrackables;
    std::vector<std::uint64_t> m_TempTrackableHandles;
    std::set<std::uint64_t> m_UnknownTypeHandles;
    ZVTrackableSubsystem* m_TrackableSubsystem = nullptr;
    ZVPlaneSubsystem* m_PlaneSubsystem = nullptr;
    ZVTrackableImageSubsystem* m_TrackableImagesSubsystem = nullptr;
};

}  // namespace dirudu
