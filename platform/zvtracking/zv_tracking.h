#ifndef DIRUDU_ZV_TRACKING_H
#define DIRUDU_ZV_TRACKING_H
/*
 * zv_tracking: the glasses' native tracking library, as plain C functions: the point cloud that
 * a mapping run builds.
 *
 * A point cloud handle (uint64_t, 0 is none) stands for one mapping run. While it lives, the feature
 * points on the room's surfaces that come into the head's view are revealed, and each further look
 * improves their confidence (5.x at first sight, down to 0.x: lower is better). Positions are in
 * the native frame (the engine's with the sign of z reversed). The map confidence is the share, in
 * percent, of the room's points seen at a confidence below 3. Save writes the simulator's world-map
 * file (the points, no anchors), which zv_api's ZVWorldMapDatabaseLoadFile reads.
 * Every function but ZVPointCloudIsUpdated returns a ZVResult of zv_api.h.
 * Here the library is the simulator's (platform/zvtracking over platform/zvapi).
 */
#include <stdbool.h>
#include <stdint.h>

#include "zvapi/zv_api.h"

#ifdef __cplusplus
extern "C" {
#endif

/* 24 bytes, little-endian: id, position, confidence. */
typedef struct ZVPointCloudPoint {
    int64_t Id;
    ZVVector3f Position;
    float Confidence;
} ZVPointCloudPoint;

#ifdef __cplusplus
static_assert(sizeof(ZVPointCloudPoint) == 24, "ZVPointCloudPoint is 24 bytes");
#else
_Static_assert(sizeof(ZVPointCloudPoint) == 24, "ZVPointCloudPoint is 24 bytes");
#endif

ZVResult ZVPointCloudCreat(uint64_t* point_cloud_handle);
/* Whether points changed since the last list update; false for an unknown handle. */
bool ZVPointCloudIsUpdated(uint64_t point_cloud_handle);
ZVResult ZVPointCloudListCreat(uint64_t point_cloud_handle, uint64_t* list_handle);
/* Fills the list with every point revealed so far, by id. */
ZVResult ZVPointCloudListUpdate(uint64_t point_cloud_handle, uint64_t list_handle);
ZVResult ZVPointCloudListGetSize(uint64_t point_cloud_handle, uint64_t list_handle, int32_t* size);
ZVResult ZVPointCloudListAquireItem(uint64_t point_cloud_handle, uint64_t list_handle, int32_t index,
                                    ZVPointCloudPoint* point);
ZVResult ZVPointCloudListDestroy(uint64_t point_cloud_handle, uint64_t list_handle);
ZVResult ZVPointCloudConfidence(uint64_t point_cloud_handle, int32_t* confidence);
/* ZV_FAILURE when the file cannot be written (its folder must exist). */
ZVResult ZVPointCloudSave(uint64_t point_cloud_handle, const char* path);
ZVResult ZVPointCloudDestroy(uint64_t point_cloud_handle);

#ifdef __cplusplus
}
#endif

#endif
