#pragma once

namespace dirudu {

// What the home asks of the stereo renderer for now: the distance of the focus plane. The
// renderer registers itself while it runs; early in start-up there is none.
class FocusDistanceRenderer {
public:
    virtual ~FocusDistanceRenderer() = default;

    // The focus plane lies this many metres in front of the head from the next frame on.
    virtual void SetFocusDistance(float distance) = 0;

    // The running renderer, or nullptr.
    static FocusDistanceRenderer* Current();
    // Replaces the running renderer; nullptr when it stops. The caller keeps it alive meanwhile.
    static void Register(FocusDistanceRenderer* renderer);
};

}  // namespace dirudu
