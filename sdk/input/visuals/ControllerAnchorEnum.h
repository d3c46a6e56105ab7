#pragma once

namespace dirudu {

// The transforms of the input rig: the head's pose tracker, and per hand a pose tracker, the
// anchor its controller model hangs from and the anchor its laser starts at.
enum class ControllerAnchorEnum {
    GazePoseTrackerAnchor = 0,
    RightPoseTrackerAnchor = 1,
    LeftPoseTrackerAnchor = 2,
    RightModelAnchor = 3,
    LeftModelAnchor = 4,
    RightLaserAnchor = 5,
    LeftLaserAnchor = 6,
};

}  // namespace dirudu
