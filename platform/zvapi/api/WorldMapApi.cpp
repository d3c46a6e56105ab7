// The world map: map databases and files, anchors and their lists.
#include "zvapi/SimWorldMap.h"
#include "zvapi/api/ApiEntry.h"

namespace {

// A copy of what the calls below need from a tracking object, so that no pointer into the
// simulator's state leaves ViewOf. The defaults are the answer for an unknown handle: not live,
// not located and an identity origin.
struct TrackingView {
    bool live = false;
    engine::Pose origin = engine::Pose::identity;
    bool located = false;
};

// The tracking's origin in the room and whether it tracks now; not live for an unknown handle.
TrackingView ViewOf(zvsim::Simulator& sim, uint64_t tracking) {
    // The clock is read before the lock is taken, and this one reading decides whether a lost
    // range covers the moment.
    const std::uint64_t now = sim.Now();
    auto lock = sim.Lock();
    TrackingView view;
    const zvsim::detail::TrackingObject* object = sim.state().trackings.Find(tracking);
    // The untouched view has live false, which ZV_WORLD_MAP_ENTER turns into ZV_INVALID_ARGUMENT.
    if (!object) return view;
    view.live = true;
    view.origin = object->origin;
    // Being located takes three things at once: the module runs, the glasses are attached and no
    // lost range covers now. A paused or unplugged tracking is still live, so its anchors can be
    // queried, but it is not located.
    view.located = object->state == zvsim::detail::ModuleState::Running && sim.state().attached &&
                   sim.state().motion.LostAt(now) == nullptr;
    return view;
}

}  // namespace

// Declares view and worldMap in the calling function and returns from that function for an unknown
// handle. It expands to several statements, so it must stand at the top of a body, not under an if
// without braces. The view is a snapshot: ViewOf's lock is gone before worldMap is called.
#define ZV_WORLD_MAP_ENTER(tracking)                         \
    ZV_ENTER(tracking);                                      \
    const TrackingView view = ViewOf(sim, tracking);         \
    if (!view.live) return ZV_INVALID_ARGUMENT;              \
    zvsim::SimWorldMap& worldMap = sim.worldMap()

extern "C" {

ZVResult ZVWorldMapDatabaseCreate(uint64_t tracking_handle, uint64_t* database_handle) {
    ZV_WORLD_MAP_ENTER(tracking_handle);
    return worldMap.DatabaseCreate(tracking_handle, database_handle);
}

ZVResult ZVWorldMapDatabaseDestroy(uint64_t tracking_handle, uint64_t database_handle) {
    ZV_WORLD_MAP_ENTER(tracking_handle);
    return worldMap.DatabaseDestroy(tracking_handle, database_handle);
}

ZVResult ZVWorldMapDatabaseLoadFile(uint64_t tracking_handle, uint64_t database_handle, const char* path) {
    ZV_WORLD_MAP_ENTER(tracking_handle);
    // A path built from a null pointer is undefined, so null stops here; an empty string goes on
    // to Load.
    if (!path) return ZV_INVALID_ARGUMENT;
    return worldMap.Load(tracking_handle, database_handle, std::filesystem::path(path));
}

ZVResult ZVWorldMapDatabaseSaveFile(uint64_t tracking_handle, uint64_t database_handle, const char* path) {
    ZV_WORLD_MAP_ENTER(tracking_handle);
    // Saving also refuses an empty path, and reads the first character after the null test.
    if (!path || !*path) return ZV_INVALID_ARGUMENT;
    return worldMap.Save(tracking_handle, database_handle, std::filesystem::path(path));
}

ZVResult ZVMappingReset(uint64_t tracking_handle) {
    ZV_WORLD_MAP_ENTER(tracking_handle);
    return worldMap.Reset(tracking_handle);
}

ZVResult ZVTrackingAcquireNewAnchor(uint64_t tracking_handle, const ZVMat4f* pose, uint64_t* anchor_handle) {
    ZV_WORLD_MAP_ENTER(tracking_handle);
    if (!pose) return ZV_INVALID_ARGUMENT;
    // The origin goes along with the pose, as it does in ZVAnchorGetPose.
    return worldMap.NewAnchor(tracking_handle, view.origin, *pose, anchor_handle);
}

ZVResult ZVAnchorListCreate(uint64_t tracking_handle, uint64_t* list_handle) {
    ZV_WORLD_MAP_ENTER(tracking_handle);
    return worldMap.ListCreate(tracking_handle, list_handle);
}

ZVResult ZVTrackingUpdateAnchors(uint64_t tracking_handle, uint64_t list_handle) {
    ZV_WORLD_MAP_ENTER(tracking_handle);
    return worldMap.UpdateAnchors(tracking_handle, list_handle);
}

ZVResult ZVAnchorListGetSize(uint64_t tracking_handle, uint64_t list_handle, int32_t* size) {
    ZV_WORLD_MAP_ENTER(tracking_handle);
    return worldMap.ListSize(tracking_handle, list_handle, size);
}

ZVResult ZVAnchorListAcquireItem(uint64_t tracking_handle, uint64_t list_handle, int32_t index,
                                 uint64_t* anchor_handle) {
    ZV_WORLD_MAP_ENTER(tracking_handle);
    return worldMap.ListItem(tracking_handle, list_handle, index, anchor_handle);
}

ZVResult ZVAnchorListDestroy(uint64_t tracking_handle, uint64_t list_handle) {
    ZV_WORLD_MAP_ENTER(tracking_handle);
    return worldMap.ListDestroy(tracking_handle, list_handle);
}

ZVResult ZVAnchorGetTrackingState(uint64_t tracking_handle, uint64_t anchor_handle, int32_t* tracking_state) {
    ZV_WORLD_MAP_ENTER(tracking_handle);
    // State gets the located flag of this very call, so unplugging or a lost range counts from the
    // next query on.
    return worldMap.State(tracking_handle, anchor_handle, view.located, tracking_state);
}

ZVResult ZVAnchorGetID(uint64_t tracking_handle, uint64_t anchor_handle, int32_t* anchor_id) {
    ZV_WORLD_MAP_ENTER(tracking_handle);
    return worldMap.Id(tracking_handle, anchor_handle, anchor_id);
}

ZVResult ZVAnchorGetPose(uint64_t tracking_handle, uint64_t anchor_handle, ZVMat4f* pose) {
    ZV_WORLD_MAP_ENTER(tracking_handle);
    // The origin is fetched anew for each query, not remembered from the anchor's creation.
    return worldMap.Pose(tracking_handle, anchor_handle, view.origin, pose);
}

ZVResult ZVAnchorDestroy(uint64_t tracking_handle, uint64_t anchor_handle) {
    ZV_WORLD_MAP_ENTER(tracking_handle);
    return worldMap.Destroy(tracking_handle, anchor_handle);
}

}  // extern "C"
