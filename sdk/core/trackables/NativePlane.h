#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/math/Pose.h"
#include "engine/math/Vector3.h"
#include "sdk/core/trackables/TrackableTypes.h"

namespace dirudu {

class NativeInterface;

// The native planes of the session's tracking: type, centre pose (engine axes), extents and
// boundary polygon. The polygon buffer is shared by the session's planes and read under a lock;
// it holds 2048 values and grows to whatever size the library reports, so the library never
// writes past it. Failed queries keep their presets (INVALID, identity, 0).
class NativePlane {
public:
    static constexpr int m_MaxPolygonSize = 1024;

    explicit NativePlane(NativeInterface& nativeInterface);

    TrackablePlaneType GetPlaneType(std::uint64_t trackableHandle) const;
    engine::Pose GetCenterPose(std::uint64_t trackableHandle) const;
    float GetExtentX(std::uint64_t trackableHandle) const;
    float GetExtentZ(std::uint64_t trackableHandle) const;
    // The boundary in the engine's world axes, last vertex first (first vertex first for a
    // vertical plane); an odd value count drops its last value.
    void GetBoundaryPolygon(std::uint64_t trackableHandle, std::vector<engine::Vector3>& polygonList);

    std::size_t bufferSize() const;

private:
    NativeInterface& m_NativeInterface;
    mutable std::mutex m_PointsLock;
    std::vector<float> m_Points;
};

}  // namespace dirudu
