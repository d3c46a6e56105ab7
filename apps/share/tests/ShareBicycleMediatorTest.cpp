/*
 * Runs the bicycle mediator against a fake ride that records its calls, and compares those calls
 * with what each ride state should provoke. The fake is registered through SharedRide, where the
 * mediator finds it, while the static InShareCicycle flag is what the riding channel reports as a
 * shared ride. Both outlive a single mediator, so the flag is set before each step that should
 * clear it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apps/share/home/ShareBicycleMediator.h"
#include "apps/share/home/ShareRidingChannel.h"
#include "apps/share/home/SharedRide.h"

namespace dirudu {
namespace {

// The riding application as the share sees it, at a given ride state; it keeps what it is asked.
class RecordingRide : public SharedRide {
public:
    bool cycling = false, complete = false;
    std::vector<std::string> calls;

    std::optional<nlohmann::ordered_json> CurrentRouteRecord() const override { return std::nullopt; }
    std::optional<Playback> CurrentPlayback() const override { return std::nullopt; }
    std::any ReadRouteRecord(const nlohmann::json&) const override { return {}; }
    void MediaPlayerState(int state) override { calls.push_back("MediaPlayerState " + std::to_string(state)); }
    void PressStop() override { calls.push_back("PressStop"); }
    void SwitchHoverState(bool state) override { calls.push_back(state ? "HoverOn" : "HoverOff"); }
    bool IsCycling() const override { return cycling; }
    bool IsRideComplete() const override { return complete; }
    void LeaveCycling() override { calls.push_back("LeaveCycling"); }
    void BackToHomePage() override { calls.push_back("BackToHomePage"); }
    engine::Ref<engine::Transform> RidingRoot() const override { return {}; }
    engine::Ref<engine::Transform> OpenBottomView() override { return {}; }
    void ShareBarShown() override { calls.push_back("ShareBarShown"); }
};

TEST(ShareBicycleMediatorTest, LeavingTheChannelStopsARideUnderWaySendsACompletedOneHomeAndEndsTheGuestsSharedRide) {
    const struct {
        const char* state;
        bool cycling, complete;
        // Calls expected from LeaveChannelCallback and from StopCycling. They differ by state: a
        // completed ride is sent home on leaving but gets no call from a stop, while a ride on the
        // home page is left alone on leaving yet still gets PressStop from a stop.
        std::vector<std::string> onLeave, onStop;
    } cases[] = {
        {"cycling", true, false, {"PressStop"}, {"PressStop"}},
        {"completed", false, true, {"BackToHomePage"}, {}},
        {"on the home page", false, false, {}, {"PressStop"}},
    };
    auto ride = std::make_shared<RecordingRide>();
    SharedRide::Register(ride);
    ShareRidingChannel channel;
    for (const auto& c : cases) {
        ride->cycling = c.cycling;
        ride->complete = c.complete;
        ShareBicycleMediator mediator;
        ShareBicycleMediator::InShareCicycle = true;
        EXPECT_TRUE(channel.InShareRide()) << c.state << ": the riding window sees the shared ride";
        // Drops what the previous case and the new mediator recorded, so the comparison covers
        // this one call.
        ride->calls.clear();
        mediator.LeaveChannelCallback(false);
        EXPECT_EQ(ride->calls, c.onLeave) << c.state;
        EXPECT_FALSE(channel.InShareRide()) << c.state;

        // Leaving has just cleared the flag; without setting it again the last check would pass
        // even if StopCycling left it alone.
        ShareBicycleMediator::InShareCicycle = true;
        ride->calls.clear();
        mediator.StopCycling();
        EXPECT_EQ(ride->calls, c.onStop) << c.state << ": a completed ride is not stopped again";
        EXPECT_FALSE(ShareBicycleMediator::InShareCicycle) << c.state;
    }
    ShareBicycleMediator mediator;
    ride->calls.clear();
    mediator.SwitchColliderState(false);
    mediator.SwitchColliderState(true);
    EXPECT_EQ(ride->calls, (std::vector<std::string>{"HoverOff", "HoverOn"}));
    ShareBicycleMediator::InShareCicycle = true;
    mediator.DeleteShareUI();
    EXPECT_FALSE(channel.InShareRide());
    // The registration is static and would otherwise keep this fake for later tests.
    SharedRide::Register(nullptr);
}

}  // namespace
}  // namespace dirudu
