#pragma once

namespace dirudu {

// Which pointer drives the user interfaces: the head's gaze or the controller's laser.
enum class RaycastModeEnum { Gaze = 0, Laser = 1 };

}  // namespace dirudu
