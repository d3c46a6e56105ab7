/*
 * Wraps the native point cloud: Create fills a handle shared by all instances, and the other calls
 * pass it on. Points are read through a list, which is created, updated, asked for its size, read
 * item by item and destroyed by its own handle. Most results go through Checked, but
 * IsUpdatedThisFrame, AquireItem and GetConfidence log nothing.
 */
#include "sdk/extensions/anchors/NativePointCloud.h"

#include <bit>

#include "sdk/core/errors/NativeErrorListener.h"
#include "zvtracking/zv_tracking.h"

namespace dirudu {

// AquireItem copies the library's record bit for bit, and std::bit_cast needs equal sizes. A
// change to either struct's size or alignment stops the build here.
static_assert(sizeof(PointCloudPoint) == sizeof(ZVPointCloudPoint) && alignof(PointCloudPoint) == alignof(ZVPointCloudPoint),
              "the point record is the library's byte for byte");

std::uint64_t NativePointCloud::m_DatabaseHandle = 0;

bool NativePointCloud::Checked(std::int32_t result, const char* operation) const {
    const auto native = static_cast<NativeResult>(result);
    NativeErrorListener::Check(native, this, operation, false);
    return native == NativeResult::Success;
}

bool NativePointCloud::Create() { return Checked(::ZVPointCloudCreat(&m_DatabaseHandle), "Create"); }

bool NativePointCloud::IsUpdatedThisFrame() { return ::ZVPointCloudIsUpdated(m_DatabaseHandle); }

std::uint64_t NativePointCloud::CreatPointCloudList() {
    std::uint64_t list = 0;
    Checked(::ZVPointCloudListCreat(m_DatabaseHandle, &list), "CreatPointCloudList");
    return list;
}

void NativePointCloud::UpdatePointCloudList(std::uint64_t list) {
    Checked(::ZVPointCloudListUpdate(m_DatabaseHandle, list), "UpdatePointCloudList");
}

int NativePointCloud::GetSize(std::uint64_t list) {
    std::int32_t size = 0;
    Checked(::ZVPointCloudListGetSize(m_DatabaseHandle, list, &size), "GetSize");
    return size;
}

PointCloudPoint NativePointCloud::AquireItem(std::uint64_t list, int index) {
    // Zeroed first, so an item the library does not fill comes back with zero fields rather than
    // stray memory.
    ZVPointCloudPoint native{};
    ::ZVPointCloudListAquireItem(m_DatabaseHandle, list, index, &native);
    PointCloudPoint point = std::bit_cast<PointCloudPoint>(native);
    // Negating one axis switches between left-handed and right-handed coordinates: a native
    // position of (1, 2, 3) is returned as (1, 2, -3).
    point.Position.Z = -point.Position.Z;
    return point;
}

void NativePointCloud::DestroyPointCloudList(std::uint64_t list) {
    Checked(::ZVPointCloudListDestroy(m_DatabaseHandle, list), "DestroyPointCloudList");
}

int NativePointCloud::GetConfidence() {
    // -1 is returned when the library writes no confidence.
    std::int32_t confidence = -1;
    ::ZVPointCloudConfidence(m_DatabaseHandle, &confidence);
    return confidence;
}

bool NativePointCloud::SaveMap(const std::string& path) {
    return Checked(::ZVPointCloudSave(m_DatabaseHandle, path.c_str()), "SaveMap");
}

bool NativePointCloud::Destroy() { return Checked(::ZVPointCloudDestroy(m_DatabaseHandle), "Destroy"); }

}  // namespace dirudu
