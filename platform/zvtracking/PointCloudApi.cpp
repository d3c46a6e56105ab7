// The point-cloud functions of zv_tracking.
#include "zvapi/api/ApiEntry.h"
#include "zvtracking/SimPointCloud.h"

extern "C" {

// Enters with 0 because no handle exists until Create has written one.
ZVResult ZVPointCloudCreat(uint64_t* point_cloud_handle) {
    ZV_ENTER(0);
    return zvsim::SimPointCloud::Instance().Create(point_cloud_handle);
}

// Returns bool, so it calls the monitor by hand: a non-zero result from Enter comes back as false,
// which a caller can't tell from "nothing new" or from an unknown handle.
bool ZVPointCloudIsUpdated(uint64_t point_cloud_handle) {
    zvsim::Simulator& sim = zvsim::Simulator::Instance();
    if (sim.monitor().Enter(__func__, point_cloud_handle)) return false;
    return zvsim::SimPointCloud::Instance().IsUpdated(point_cloud_handle);
}

// The new list is empty and stays so until ZVPointCloudListUpdate fills it. It can then be used
// only together with the cloud handle it was created with.
ZVResult ZVPointCloudListCreat(uint64_t point_cloud_handle, uint64_t* list_handle) {
    ZV_ENTER(point_cloud_handle);
    return zvsim::SimPointCloud::Instance().ListCreate(point_cloud_handle, list_handle);
}

ZVResult ZVPointCloudListUpdate(uint64_t point_cloud_handle, uint64_t list_handle) {
    ZV_ENTER(point_cloud_handle);
    return zvsim::SimPointCloud::Instance().ListUpdate(point_cloud_handle, list_handle);
}

ZVResult ZVPointCloudListGetSize(uint64_t point_cloud_handle, uint64_t list_handle, int32_t* size) {
    ZV_ENTER(point_cloud_handle);
    return zvsim::SimPointCloud::Instance().ListSize(point_cloud_handle, list_handle, size);
}

// Valid indexes run from 0 to size - 1 as of the last update of this list. A later update can
// change both the size and which point sits at an index.
ZVResult ZVPointCloudListAquireItem(uint64_t point_cloud_handle, uint64_t list_handle, int32_t index,
                                    ZVPointCloudPoint* point) {
    ZV_ENTER(point_cloud_handle);
    return zvsim::SimPointCloud::Instance().ListItem(point_cloud_handle, list_handle, index, point);
}

ZVResult ZVPointCloudListDestroy(uint64_t point_cloud_handle, uint64_t list_handle) {
    ZV_ENTER(point_cloud_handle);
    return zvsim::SimPointCloud::Instance().ListDestroy(point_cloud_handle, list_handle);
}

ZVResult ZVPointCloudConfidence(uint64_t point_cloud_handle, int32_t* confidence) {
    ZV_ENTER(point_cloud_handle);
    return zvsim::SimPointCloud::Instance().Confidence(point_cloud_handle, confidence);
}

ZVResult ZVPointCloudSave(uint64_t point_cloud_handle, const char* path) {
    ZV_ENTER(point_cloud_handle);
    // Must come before the std::filesystem::path is built, since constructing one from a null
    // pointer is undefined. A bad path is therefore reported before the cloud handle is looked up.
    if (!path || !*path) return ZV_INVALID_ARGUMENT;
    return zvsim::SimPointCloud::Instance().Save(point_cloud_handle, std::filesystem::path(path));
}

// Also removes the lists created from this cloud, so their handles stop working too.
ZVResult ZVPointCloudDestroy(uint64_t point_cloud_handle) {
    ZV_ENTER(point_cloud_handle);
    return zvsim::SimPointCloud::Instance().Destroy(point_cloud_handle);
}

}  // extern "C"
