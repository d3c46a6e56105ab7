#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "sdk/core/trackables/ZVTrackable.h"

namespace dirudu {

// A detected plane. While the session is not running it keeps its last live pose and type, and
// its extents read 0.
class ZVTrackablePlane : public ZVTrackable {
public:
    using ZVTrackable::ZVTrackable;

    TrackablePlaneType GetPlaneType();
    // In the engine's world.
    engine::Pose GetCenterPose() override;
    // Metres along the plane's own x and z axes.
    float ExtentX();
    float ExtentZ();
    // The boundary in the engine's world axes (see NativePlane); the list is left as it is while
    // the session is not running or the plane is invalid.
    void GetBoundaryPolygon(std::vector<engine::Vector3>& polygonList);

private:
    TrackablePlaneType trackablePlaneType = TrackablePlaneType::INVALID;
    // Before the first live answer: at the origin, unturned.
    engine::Pose centerPose = engine::Pose::identity;
};

}  // namespace dirudu
