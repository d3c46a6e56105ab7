/*
 * Reads plane data from the native library by handle and turns it into engine types. The simple
 * queries preset a value, let the library overwrite it and convert the result. The boundary query
 * copies the raw values out of the shared buffer under the lock, then places them in the world
 * with the plane's own centre pose and orders them by plane type.
 */
#include "sdk/core/trackables/NativePlane.h"

#include <algorithm>

#include "engine/math/Matrix4x4.h"
#include "sdk/core/math/ApiRecords.h"
#include "sdk/core/math/ConversionUtility.h"
#include "sdk/core/session/NativeInterface.h"
#include "zvapi/zv_api.h"

namespace dirudu {

// Two floats per vertex: room for 1024 vertices makes 2048 values.
NativePlane::NativePlane(NativeInterface& nativeInterface)
    : m_NativeInterface(nativeInterface), m_Points(static_cast<std::size_t>(m_MaxPolygonSize) * 2, 0.0f) {}

TrackablePlaneType NativePlane::GetPlaneType(std::uint64_t trackableHandle) const {
    std::int32_t type = static_cast<std::int32_t>(TrackablePlaneType::INVALID);
    ::ZVTrackablePlaneGetType(m_NativeInterface.TrackingHandle.load(), trackableHandle, &type);
    return static_cast<TrackablePlaneType>(type);
}

engine::Pose NativePlane::GetCenterPose(std::uint64_t trackableHandle) const {
    ZVMat4f matrix = ToApi(NativeMat4f::identity);
    ::ZVTrackablePlaneGetCenterPose(m_NativeInterface.TrackingHandle.load(), trackableHandle, &matrix);
    engine::Pose pose;
    sdk::ConversionUtility::ApiPoseToEnginePose(FromApi(matrix), pose);
    return pose;
}

float NativePlane::GetExtentX(std::uint64_t trackableHandle) const {
    float extent = 0.0f;
    ::ZVTrackablePlaneGetExtentX(m_NativeInterface.TrackingHandle.load(), trackableHandle, &extent);
    return extent;
}

float NativePlane::GetExtentZ(std::uint64_t trackableHandle) const {
    float extent = 0.0f;
    ::ZVTrackablePlaneGetExtentZ(m_NativeInterface.TrackingHandle.load(), trackableHandle, &extent);
    return extent;
}

std::size_t NativePlane::bufferSize() const {
    std::lock_guard lock(m_PointsLock);
    return m_Points.size();
}

void NativePlane::GetBoundaryPolygon(std::uint64_t trackableHandle, std::vector<engine::Vector3>& polygonList) {
    // Cleared before anything can fail, so a failed query gives an empty list and not the previous
    // plane's vertices.
    polygonList.clear();
    const std::uint64_t tracking = m_NativeInterface.TrackingHandle.load();
    std::int32_t size = 0;
    ::ZVTrackablePlaneGetPolygonSize(tracking, trackableHandle, &size);
    // Clearing the lowest bit rounds down to whole pairs: 7 reported values give 6, which is three
    // vertices.
    const std::size_t count = size > 0 ? static_cast<std::size_t>(size) & ~std::size_t{1} : 0;
    std::vector<float> values;
    if (size > 0) {
        std::lock_guard lock(m_PointsLock);
        // The library writes as many values as it reports: the buffer is made to hold them all.
        if (m_Points.size() < static_cast<std::size_t>(size)) m_Points.resize(static_cast<std::size_t>(size));
        // Copied while the lock is held, because another plane's query may overwrite the buffer
        // once it is released.
        if (::ZVTrackablePlaneGetPolygon(tracking, trackableHandle, m_Points.data()) == ZV_SUCCESS)
            values.assign(m_Points.begin(), m_Points.begin() + static_cast<std::ptrdiff_t>(count));
    }
    if (values.empty()) return;
    const engine::Pose centre = GetCenterPose(trackableHandle);
    const engine::Matrix4x4 transform = sdk::ConversionUtility::GetTMatrix(centre);
    // Walks the pairs from the back and negates the second value to get the engine's z. Values 1,
    // 2, 3, 4 give local points (3, 0, -4) and then (1, 0, -2). The count is even, so i ends at 0
    // without wrapping.
    for (std::size_t i = values.size(); i >= 2; i -= 2)
        polygonList.push_back(transform.MultiplyPoint3x4(engine::Vector3(values[i - 2], 0.0f, -values[i - 1])));
    if (GetPlaneType(trackableHandle) == TrackablePlaneType::VERTICAL) std::reverse(polygonList.begin(), polygonList.end());
}

}  // namespace dirudu
