// Trackable lists, planes, images, image databases and the configuration.
#include "zvapi/SimTrackables.h"
#include "zvapi/api/ApiEntry.h"

namespace {

// The tracking handle must name a live tracking; the group's own state is checked after.
bool LiveTracking(zvsim::Simulator& sim, uint64_t tracking) {
    // The guard lasts until the return, so the table lookup is covered by it and the lock is
    // already released when the caller goes on to the trackables group. The pointer from Find is
    // reduced to a bool before that, so no reference into the table outlives the lock.
    auto lock = sim.Lock();
    return sim.state().trackings.Find(tracking) != nullptr;
}

}  // namespace

// Works only as the opening of a function that returns ZVResult, because it can return from that
// function. It relies on ZV_ENTER to introduce sim, and it leaves trackables declared in the
// caller's scope, so it can't be used twice in one scope or as the lone body of an if. The last
// line has no semicolon because the use supplies it. The argument is expanded more than once, so
// pass a plain variable, not an expression with side effects.
#define ZV_TRACKABLES_ENTER(tracking)                           \
    ZV_ENTER(tracking);                                         \
    if (!LiveTracking(sim, tracking)) return ZV_INVALID_ARGUMENT; \
    zvsim::SimTrackables& trackables = sim.trackables()

extern "C" {

// The out pointer is handed on untested, as in the other calls of this group; here only the
// tracking handle is checked before the group decides the result.
ZVResult ZVTrackableListCreate(uint64_t tracking_handle, uint64_t* list_handle) {
    ZV_TRACKABLES_ENTER(tracking_handle);
    return trackables.ListCreate(tracking_handle, list_handle);
}

// Refills an existing list instead of returning a new one, so list_handle is an input here. The
// type filter is passed on as a raw integer, and UpdateTrackables alone decides which values it
// accepts.
ZVResult ZVTrackingUpdateTrackables(uint64_t tracking_handle, int32_t trackable_type, uint64_t list_handle) {
    ZV_TRACKABLES_ENTER(tracking_handle);
    return trackables.UpdateTrackables(tracking_handle, trackable_type, list_handle);
}

ZVResult ZVTrackableListGetSize(uint64_t tracking_handle, uint64_t list_handle, int32_t* size) {
    ZV_TRACKABLES_ENTER(tracking_handle);
    return trackables.ListSize(tracking_handle, list_handle, size);
}

// The index stays signed all the way through, so a negative value reaches ListItem unchanged and
// has to be judged there, together with the upper bound.
ZVResult ZVTrackableListAcquireItem(uint64_t tracking_handle, uint64_t list_handle, int32_t index,
                                    uint64_t* trackable_handle) {
    ZV_TRACKABLES_ENTER(tracking_handle);
    return trackables.ListItem(tracking_handle, list_handle, index, trackable_handle);
}

ZVResult ZVTrackableListDestroy(uint64_t tracking_handle, uint64_t list_handle) {
    ZV_TRACKABLES_ENTER(tracking_handle);
    return trackables.ListDestroy(tracking_handle, list_handle);
}

// Trackable handles are passed together with the tracking handle, so the group gets both and can
// relate one to the other; the macro has looked at the tracking only.
ZVResult ZVTrackableGetIdentifier(uint64_t tracking_handle, uint64_t trackable_handle, uint32_t* identifier) {
    ZV_TRACKABLES_ENTER(tracking_handle);
    return trackables.Identifier(tracking_handle, trackable_handle, identifier);
}

ZVResult ZVTrackableGetType(uint64_t tracking_handle, uint64_t trackable_handle, int32_t* trackable_type) {
    ZV_TRACKABLES_ENTER(tracking_handle);
    return trackables.Type(tracking_handle, trackable_handle, trackable_type);
}

ZVResult ZVTrackableGetTrackingState(uint64_t tracking_handle, uint64_t trackable_handle, int32_t* tracking_state) {
    ZV_TRACKABLES_ENTER(tracking_handle);
    return trackables.State(tracking_handle, trackable_handle, tracking_state);
}

ZVResult ZVTrackablePlaneGetType(uint64_t tracking_handle, uint64_t plane_handle, int32_t* plane_type) {
    ZV_TRACKABLES_ENTER(tracking_handle);
    return trackables.PlaneType(tracking_handle, plane_handle, plane_type);
}

ZVResult ZVTrackablePlaneGetCenterPose(uint64_t tracking_handle, uint64_t plane_handle, ZVMat4f* pose) {
    ZV_TRACKABLES_ENTER(tracking_handle);
    return trackables.PlanePose(tracking_handle, plane_handle, pose);
}

ZVResult ZVTrackablePlaneGetExtentX(uint64_t tracking_handle, uint64_t plane_handle, float* extent) {
    ZV_TRACKABLES_ENTER(tracking_handle);
    // One group method serves both axes: true selects X, and the Z variant below passes false.
    // Swapping the flags would exchange width and depth without any compile error.
    return trackables.PlaneExtent(tracking_handle, plane_handle, true, extent);
}

ZVResult ZVTrackablePlaneGetExtentZ(uint64_t tracking_handle, uint64_t plane_handle, float* extent) {
    ZV_TRACKABLES_ENTER(tracking_handle);
    return trackables.PlaneExtent(tracking_handle, plane_handle, false, extent);
}

// Meant to be called before ZVTrackablePlaneGetPolygon, which has no way to tell the caller how
// much it will write.
ZVResult ZVTrackablePlaneGetPolygonSize(uint64_t tracking_handle, uint64_t plane_handle, int32_t* size) {
    ZV_TRACKABLES_ENTER(tracking_handle);
    return trackables.PolygonSize(tracking_handle, plane_handle, size);
}

// No buffer length crosses this interface, so the caller must have sized the polygon array
// beforehand.
ZVResult ZVTrackablePlaneGetPolygon(uint64_t tracking_handle, uint64_t plane_handle, float* polygon) {
    ZV_TRACKABLES_ENTER(tracking_handle);
    return trackables.Polygon(tracking_handle, plane_handle, polygon);
}

ZVResult ZVTrackableImageDatabaseCreate(uint64_t tracking_handle, uint64_t* database_handle) {
    ZV_TRACKABLES_ENTER(tracking_handle);
    return trackables.DatabaseCreate(tracking_handle, database_handle);
}

ZVResult ZVTrackableImageDatabaseDestroy(uint64_t tracking_handle, uint64_t database_handle) {
    ZV_TRACKABLES_ENTER(tracking_handle);
    return trackables.DatabaseDestroy(tracking_handle, database_handle);
}

ZVResult ZVTrackableImageDatabaseLoadDirectory(uint64_t tracking_handle, uint64_t database_handle,
                                               const char* path) {
    ZV_TRACKABLES_ENTER(tracking_handle);
    // This test has to come before the next line, since building a std::filesystem::path from a
    // null char pointer is undefined behaviour. An empty string passes and is left to
    // DatabaseLoad.
    if (!path) return ZV_INVALID_ARGUMENT;
    return trackables.DatabaseLoad(tracking_handle, database_handle, std::filesystem::path(path));
}

ZVResult ZVTrackableImageGetCenterPose(uint64_t tracking_handle, uint64_t image_handle, ZVMat4f* pose) {
    ZV_TRACKABLES_ENTER(tracking_handle);
    return trackables.ImagePose(tracking_handle, image_handle, pose);
}

ZVResult ZVTrackableImageGetExtentX(uint64_t tracking_handle, uint64_t image_handle, float* extent) {
    ZV_TRACKABLES_ENTER(tracking_handle);
    // Uses the same axis flag as the plane extents: true for X, false for Z.
    return trackables.ImageExtent(tracking_handle, image_handle, true, extent);
}

ZVResult ZVTrackableImageGetExtentZ(uint64_t tracking_handle, uint64_t image_handle, float* extent) {
    ZV_TRACKABLES_ENTER(tracking_handle);
    return trackables.ImageExtent(tracking_handle, image_handle, false, extent);
}

ZVResult ZVConfigCreate(uint64_t tracking_handle, uint64_t* config_handle) {
    ZV_TRACKABLES_ENTER(tracking_handle);
    return trackables.ConfigCreate(tracking_handle, config_handle);
}

ZVResult ZVConfigDestroy(uint64_t tracking_handle, uint64_t config_handle) {
    ZV_TRACKABLES_ENTER(tracking_handle);
    return trackables.ConfigDestroy(tracking_handle, config_handle);
}

ZVResult ZVConfigGetTrackablePlaneFindingMode(uint64_t tracking_handle, uint64_t config_handle, int32_t* mode) {
    ZV_TRACKABLES_ENTER(tracking_handle);
    return trackables.ConfigPlaneMode(tracking_handle, config_handle, mode);
}

// The mode is not range-checked here; SetConfigPlaneMode receives the caller's integer as it is
// and its result is returned unchanged.
ZVResult ZVConfigSetTrackablePlaneFindingMode(uint64_t tracking_handle, uint64_t config_handle, int32_t mode) {
    ZV_TRACKABLES_ENTER(tracking_handle);
    return trackables.SetConfigPlaneMode(tracking_handle, config_handle, mode);
}

ZVResult ZVConfigGetTrackableImageDatabase(uint64_t tracking_handle, uint64_t config_handle,
                                           uint64_t* database_handle) {
    ZV_TRACKABLES_ENTER(tracking_handle);
    return trackables.ConfigDatabase(tracking_handle, config_handle, database_handle);
}

// Both handles are plain integers of the same type, so the compiler won't notice if they are
// swapped; the config comes first, then the database.
ZVResult ZVConfigSetTrackableImageDatabase(uint64_t tracking_handle, uint64_t config_handle,
                                           uint64_t database_handle) {
    ZV_TRACKABLES_ENTER(tracking_handle);
    return trackables.SetConfigDatabase(tracking_handle, config_handle, database_handle);
}

}  // extern "C"
