#pragma once
#include <functional>
#include <memory>

#include "sdk/core/TrackingType.h"

namespace dirudu {

// The head-pose tracker as the home centre switches it: its mode and the four changes, each
// answered once, possibly on another thread. Current is the session's tracker unless another was
// put in its place.
class HomeTracker {
public:
    using Completion = std::function<void(bool success)>;

    virtual ~HomeTracker() = default;
    virtual TrackingType Mode() const = 0;
    virtual void ChangeTo6Dof(Completion completion) = 0;
    virtual void ChangeTo3Dof(Completion completion) = 0;
    virtual void ChangeTo0Dof(Completion completion) = 0;
    virtual void ChangeTo0DofStable(Completion completion) = 0;

    // The tracker in place, else the session's; null while the session has none.
    static std::shared_ptr<HomeTracker> Current();
    // Puts a tracker in place of the session's; nullptr goes back to the session's.
    static void Replace(std::shared_ptr<HomeTracker> tracker);
};

}  // namespace dirudu
