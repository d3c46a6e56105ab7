#pragma once

namespace dirudu {

// What places the focus plane: the running stereo renderer registers itself while it is
// initialised; early in start-up there is none.
class FocusDistanceTarget {
public:
    virtual ~FocusDistanceTarget() = default;

    // The focus plane lies this many metres in front of the head from the next frame on.
    virtual void SetFocusDistance(float distance) = 0;

    // The registered target, or nullptr.
    static FocusDistanceTarget* Current();
    // Replaces the registered target; nullptr when it stops. The caller keeps it alive meanwhile.
    static void Register(FocusDistanceTarget* target);
};

}  // namespace dirudu
