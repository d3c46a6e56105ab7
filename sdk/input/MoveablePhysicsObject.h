#pragma once

namespace dirudu {

// Objects the laser picks up and moves; for now only whether any of them is held. Main thread.
class MoveablePhysicsObject {
public:
    // True while any movable object is picked up by the laser; set by the object that is.
    static inline bool IsAnyObjectPickedUp = false;
};

}  // namespace dirudu
