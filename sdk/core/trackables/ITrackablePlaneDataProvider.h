/*
 * Declares the plane queries made by native handle: kind, centre pose, extents and boundary. The
 * boundary comes back through a vector the caller owns, so one vector can serve call after call.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Pose.h"
#include "engine/math/Vector3.h"
#include "sdk/core/trackables/TrackableTypes.h"

namespace dirudu {

// Where the plane subsystem reads the native planes.
class ITrackablePlaneDataProvider {
public:
    virtual ~ITrackablePlaneDataProvider() = default;
    virtual TrackablePlaneType GetPlaneType(std::uint64_t trackableHandle) = 0;
    virtual engine::Pose GetCenterPose(std::uint64_t trackableHandle) = 0;
    virtual float GetExtentX(std::uint64_t trackableHandle) = 0;
    virtual float GetExtentZ(std::uint64_t trackableHandle) = 0;
    virtual void GetBoundaryPolygon(std::uint64_t trackableHandle, std::vector<engine::Vector3>& polygonList) = 0;
};

}  // namespace dirudu
