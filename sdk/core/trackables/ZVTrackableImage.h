#pragma once

#include "engine/math/Vector2.h"
#include "sdk/core/trackables/ZVTrackable.h"

namespace dirudu {

// A detected image of the session's image database. While the session is not running it sits at
// the identity pose with a zero size.
class ZVTrackableImage : public ZVTrackable {
public:
    using ZVTrackable::ZVTrackable;

    engine::Pose GetCenterPose() override;
    // Width and height in metres.
    engine::Vector2 Size();
    float ExtentX() { return Size().x; }
    float ExtentZ() { return Size().y; }
};

}  // namespace dirudu
