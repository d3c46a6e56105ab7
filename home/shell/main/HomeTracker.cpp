/*
 * Adapts the SDK session's head-pose tracker to the interface the home centre uses. Current
 * prefers the replacement held in the shared slot and otherwise wraps the session's tracker in a
 * new adapter on each call. The four mode changes share one helper, which reduces the SDK's result
 * to a success flag.
 */
#include "home/shell/main/HomeTracker.h"

#include "home/shell/RegisteredSlot.h"
#include "sdk/core/ZVHMDPoseTracker.h"
#include "sdk/core/ZVSessionManager.h"

namespace dirudu {
namespace {

class SessionTracker : public HomeTracker {
public:
    explicit SessionTracker(engine::Ref<ZVHMDPoseTracker> tracker) : m_Tracker(tracker) {}

    // Without a tracker this reads as 6DoF, so the value alone does not show that a tracker
    // exists.
    TrackingType Mode() const override { return m_Tracker ? m_Tracker->TrackingMode() : TrackingType::Tracking6Dof; }
    void ChangeTo6Dof(Completion completion) override { Change(&ZVHMDPoseTracker::ChangeTo6Dof, std::move(completion)); }
    void ChangeTo3Dof(Completion completion) override { Change(&ZVHMDPoseTracker::ChangeTo3Dof, std::move(completion)); }
    void ChangeTo0Dof(Completion completion) override { Change(&ZVHMDPoseTracker::ChangeTo0Dof, std::move(completion)); }
    void ChangeTo0DofStable(Completion completion) override {
        Change(&ZVHMDPoseTracker::ChangeTo0DofStable, std::move(completion));
    }

private:
    using Method = bool (ZVHMDPoseTracker::*)(ZVHMDPoseTracker::OnTrackingModeChanged, bool);

    void Change(Method method, Completion completion) {
        // With no tracker the completion gets false at once, on the caller's thread and before the
        // change call returns.
        if (!m_Tracker) {
            if (completion) completion(false);
            return;
        }
        // Stays empty when the caller gave no completion, since calling an empty std::function
        // throws.
        ZVHMDPoseTracker::OnTrackingModeChanged answer;
        if (completion) answer = [completion](TrackingModeChangedResult result) { completion(result.success); };
        (m_Tracker.Get()->*method)(std::move(answer), m_Tracker->TrackingModeAutoAdapt);
    }

    engine::Ref<ZVHMDPoseTracker> m_Tracker;
};

std::shared_ptr<HomeTracker>& Replaced() { return RegisteredSlot<HomeTracker>::Held(); }

}  // namespace

std::shared_ptr<HomeTracker> HomeTracker::Current() {
    if (Replaced()) return Replaced();
    engine::Ref<ZVHMDPoseTracker> tracker = ZVSessionManager::Instance().HMDPoseTracker();
    if (!tracker) return nullptr;
    return std::make_shared<SessionTracker>(tracker);
}

void HomeTracker::Replace(std::shared_ptr<HomeTracker> tracker) { Replaced() = std::move(tracker); }

}  // namespace dirudu
