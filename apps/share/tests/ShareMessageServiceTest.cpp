/*
 * Drives ShareMessageSide through the implementation that ShareRegistrations installs, covering
 * the channel engine's lifetime, the clock, the unread state and the per-kind switches for
 * invitations. Registrations, loaded modules and invitation history are shared by the whole
 * process, so the fixture resets them around each test. Each test therefore calls Register for
 * itself before relying on real answers.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "apps/share/ScreenShareModule.h"
#include "apps/share/ShareRegistrations.h"
#include "apps/share/signals/ShareDataController.h"
#include "engine/host/Host.h"
#include "framework/modules/ModuleRegistry.h"
#include "home/dialogs/messages/ShareMessageSide.h"
#include "mvc/Facade.h"

namespace dirudu {
namespace {

// Whole seconds, with the fraction cut off, so two readings within the same second are equal.
std::int64_t UtcSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

class ShareMessageServiceTest : public ::testing::Test {
protected:
    // The invitation history outlives a test: an earlier test's unread invitation would be this one's.
    void SetUp() override { ShareDataController::Instance().Reset(); }
    void TearDown() override {
        // The channel engine test starts by expecting an answer with nothing registered, which
        // would depend on test order if a registration stayed behind.
        ShareMessageSide::Register(nullptr);
        ModuleRegistry::Clear();
    }
    engine::Host m_Host;
};

TEST_F(ShareMessageServiceTest, TheChannelEngineStandsWhileTheScreenShareIsLoaded) {
    EXPECT_FALSE(ShareMessageSide::ChannelEngineReady()) << "nothing registered: no engine";
    ShareRegistrations::Register();
    EXPECT_FALSE(ShareMessageSide::ChannelEngineExists());
    ASSERT_TRUE(ModuleRegistry::Load(ScreenShareModule::NAME));
    // The engine and the facade's parts are looked at after two frames, not straight after Load;
    // the unload below gets the same two frames.
    m_Host.RunFrames(2);
    EXPECT_TRUE(ShareMessageSide::ChannelEngineExists());
    EXPECT_FALSE(ShareMessageSide::ChannelEngineReady()) << "no account has passed the readiness chain";
    // Holding the pointer across Unload lets the same facade be asked afterwards whether its proxy
    // and mediator are gone.
    std::shared_ptr<mvc::Facade> facade = mvc::Facade::GetInstance(ScreenShareModule::NAME);
    EXPECT_TRUE(facade->HasProxy("ScreenShareProxy"));
    EXPECT_TRUE(facade->HasProxy("ShareIMProxy"));
    EXPECT_TRUE(facade->HasMediator("ShareIMMediator"));
    ModuleRegistry::Unload(ScreenShareModule::NAME);
    m_Host.RunFrames(2);
    EXPECT_FALSE(ShareMessageSide::ChannelEngineExists());
    EXPECT_FALSE(facade->HasProxy("ShareIMProxy"));
    EXPECT_FALSE(facade->HasMediator("ShareIMMediator"));
}

TEST_F(ShareMessageServiceTest, BeforeTheMessagingLoginTheClockIsUtcSecondsAndNoInvitationIsUnread) {
    ShareRegistrations::Register();
    // The clock is bracketed by two local readings, so a second ticking over in between still
    // passes: 100 before, 100 or 101 from the service, 101 after. The bounds are inclusive for
    // that reason.
    const std::int64_t before = UtcSeconds();
    const std::int64_t clock = ShareMessageSide::ServerClock();
    EXPECT_GE(clock, before);
    EXPECT_LE(clock, UtcSeconds());
    EXPECT_TRUE(ShareMessageSide::ShareMessagesRead());
    // Marking with nothing unread must leave the state as read.
    ShareMessageSide::MarkShareMessagesRead();
    EXPECT_TRUE(ShareMessageSide::ShareMessagesRead());
}

}  // namespace
}  // namespace dirudu

#include "apps/share/signals/ShareData.h"
#include "apps/share/ui/ScreenShareProxy.h"

namespace dirudu {
namespace {

// Web and Cycling each run once with just their own switch on and once with just the other's, so a
// mixed-up switch fails. ThirdObserver runs with both off and is still accepted, as neither switch
// governs it.
TEST_F(ShareMessageServiceTest, AnInvitationIsTakenUpOnlyWhileTheServerSwitchesItsKindOn) {
    ShareRegistrations::Register();
    const struct {
        ShareType kind;
        bool web, bicycle, on;
    } cases[] = {{ShareType::Web, true, false, true},      {ShareType::Web, false, true, false},
                 {ShareType::Cycling, false, true, true},  {ShareType::Cycling, true, false, false},
                 {ShareType::ThirdObserver, false, false, true}};
    for (const auto& c : cases) {
        ScreenShareConfig::WebShareEnable = c.web;
        ScreenShareConfig::BicycleShareEnable = c.bicycle;
        ShareData invitation;
        invitation.shareType = c.kind;
        EXPECT_EQ(ShareMessageSide::InvitationSwitchedOn(invitation), c.on) << static_cast<int>(c.kind);
    }
    // The switches are static and TearDown leaves them alone, so both are turned on here; the last
    // row left them off. The loop uses EXPECT, so a failed row still reaches this point.
    ScreenShareConfig::WebShareEnable = true;
    ScreenShareConfig::BicycleShareEnable = true;
}

}  // namespace
}  // namespace dirudu
