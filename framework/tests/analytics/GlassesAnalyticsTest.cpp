/*
 * Checks what the glasses contribute to analytics: the identifier and serial read from a
 * registered device, and the collector that turns tracking lost and ready events into analytics
 * events. The collector subscribes to static events of the pose tracker and the device, then reads
 * session status, tracking type and lost reason when one is raised. The fixture sets these so that
 * a report goes through, and the tests break one condition at a time and look at the phone's
 * analytics log. This state is shared by the whole process, so teardown puts it back.
 */
#include "framework/analytics/AnalysisTools.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/UserPoseCollector.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "framework/time/TimeUtility.h"
#include "phone/Phone.h"
#include "phone/app/AnalyticsLog.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVFrame.h"
#include "sdk/core/ZVHMDPoseTracker.h"
#include "sdk/core/ZVSessionManager.h"

namespace dirudu {
namespace {

using nlohmann::json;
using GlassesEvent = ZVDevice::GlassesEventType;

// A device with a fixed availability, identifier and serial; the brightness and temperature
// members only satisfy the interface.
class NamedGlasses : public ZVDeviceSubsystem {
public:
    NamedGlasses(bool available, std::string id, std::string sn) : m_Available(available), m_Id(std::move(id)), m_Sn(std::move(sn)) {}
    bool IsAvailable() const override { return m_Available; }
    int GetBrightness() const override { return 0; }
    void SetBrightness(int) override {}
    int ReadTemperature(NativeGlassesTemperaturePosition) const override { return 0; }
    std::string ReadGlassesID() const override { return m_Id; }
    std::string ReadGlassesSN() const override { return m_Sn; }

protected:
    ZVDeviceType ReadDeviceType() const override { return ZVDeviceType::ZelvoKestrel; }

private:
    bool m_Available;
    std::string m_Id;
    std::string m_Sn;
};

TEST(AnalysisToolsGlassesTest, IdentifierAndSerialComeFromTheDevice) {
    struct Case {
        const char* what;
        std::shared_ptr<ZVDeviceSubsystem> device;
        const char* id;
        const char* sn;
    };
    // An unavailable device gives empty strings even though it has both values. An available one
    // with an empty serial reports its identifier in place of the serial, so G-2 appears twice.
    const Case cases[] = {
        {"no device", nullptr, "", ""},
        {"device not available", std::make_shared<NamedGlasses>(false, "G-1", "ZV80900534X"), "", ""},
        {"both given", std::make_shared<NamedGlasses>(true, "G-1", "ZV80900534X"), "G-1", "ZV80900534X"},
        {"no serial: the identifier", std::make_shared<NamedGlasses>(true, "G-2", ""), "G-2", "G-2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The lambda holds its own shared pointer, so the device lives as long as its
        // registration. The case without a device registers null, which also clears the previous
        // case's device.
        if (c.device) ZVDevice::RegisterDescriptor([device = c.device] { return device; });
        else ZVDevice::RegisterDescriptor(nullptr);
        EXPECT_EQ(AnalysisTools::GetGlassesID(), c.id);
        EXPECT_EQ(AnalysisTools::GetGlassesSN(), c.sn);
    }
    // Leaves no device behind for later tests.
    ZVDevice::RegisterDescriptor(nullptr);
}

class Runner : public engine::Behaviour {};

class UserPoseCollectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        m_Folder = std::filesystem::temp_directory_path() / ("pose-collector-test-" + std::to_string(random()));
        phone::PhoneOptions options;
        options.dataFolder = m_Folder;
        m_Phone = std::make_unique<phone::Phone>(options);
        TimeUtility::Init();
        auto runner = engine::SceneObject::Create("Loading")->AddComponent<Runner>();
        runner->StartCoroutine(DataAnalysisManager::Initialize());
        // The manager starts in a coroutine, so frames must run before it has a back end. Without
        // one, nothing the tests raise would reach the log.
        m_Host.RunFrames(2);
        ASSERT_NE(DataAnalysisManager::System(), nullptr);

        m_Tracker = engine::SceneObject::Create("Rig")->AddComponent<ZVHMDPoseTracker>();
        // The collector tests change the tracking type on this tracker, so the session manager has
        // to know it.
        ZVSessionManager::Instance().SetHMDPoseTracker(m_Tracker);
        ZVFrame::SetSessionStatus(SessionState::Running);
        ZVFrame::SetLostTrackingReason(LostTrackingReason::EXCESSIVE_MOTION);
    }
    void TearDown() override {
        // Status and reason are static and would leak into the next test. The empty reference
        // makes the session manager let go of this test's tracker.
        ZVFrame::SetSessionStatus(SessionState::UnInitialized);
        ZVFrame::SetLostTrackingReason(LostTrackingReason::PRE_INITIALIZING);
        ZVSessionManager::Instance().SetHMDPoseTracker({});
        DataAnalysisManager::Reset();
        m_Phone.reset();
        std::filesystem::remove_all(m_Folder);
    }
    // The tracking events the analytics proxy received.
    std::vector<json> TrackingEvents() const {
        std::vector<json> events;
        for (const auto& text : m_Phone->Analytics().Lines()) {
            json line = json::parse(text);
            // Lines without an "event", such as the init call, read as an empty string and fail
            // the prefix test instead of throwing.
            if (line.value("event", "").starts_with("vezaruvuzer_user_tracking_")) events.push_back(line);
        }
        return events;
    }

    engine::Host m_Host;
    std::filesystem::path m_Folder;
    std::unique_ptr<phone::Phone> m_Phone;
    engine::Ref<ZVHMDPoseTracker> m_Tracker;
};

TEST_F(UserPoseCollectorTest, ReadyCarriesTheSecondsTrackingWasLost) {
    UserPoseCollector collector;
    collector.Init();
    // The second Init must not subscribe again, or each raise below would be reported twice.
    collector.Init();
    ZVHMDPoseTracker::OnHMDLostTracking.Invoke();
    // 240 frames at 60 a second are the 4 seconds expected in event_duration.
    m_Host.RunFrames(4 * 60);
    // The reason is read when the event is raised, so it has to change before the ready event.
    // That is how the two events carry different reasons.
    ZVFrame::SetLostTrackingReason(LostTrackingReason::NONE);
    ZVHMDPoseTracker::OnHMDPoseReady.Invoke();

    const auto events = TrackingEvents();
    ASSERT_EQ(events.size(), 2u) << "initialised once, so one event per raise";
    EXPECT_EQ(events[0]["event"], "vezaruvuzer_user_tracking_lost");
    EXPECT_EQ(events[0]["params"]["reason"], "EXCESSIVE_MOTION");
    EXPECT_TRUE(events[0]["params"]["time"].is_string());
    // The lost event opens the interval and has no duration; the ready event closes it.
    EXPECT_FALSE(events[0]["params"].contains("event_duration"));
    EXPECT_EQ(events[1]["event"], "vezaruvuzer_user_tracking_ready");
    EXPECT_EQ(events[1]["params"]["reason"], "NONE");
    EXPECT_EQ(events[1]["params"]["event_duration"], 4);
}

TEST_F(UserPoseCollectorTest, ReportsOnlyWhileGlassesAreOnTheSessionRunsAndTheHeadIsTrackedInSixDof) {
    UserPoseCollector collector;
    collector.Init();
    // Before the first state event the collector takes the glasses as worn.
    EXPECT_TRUE(collector.IsGlassesPuton());

    ZVDevice::OnGlassesStateChanged.Invoke(GlassesEvent::PutOff);
    EXPECT_FALSE(collector.IsGlassesPuton());
    // Raised while the glasses are off, so it is dropped. Each condition is restored before the
    // next is broken, which tests them separately.
    ZVHMDPoseTracker::OnHMDLostTracking.Invoke();
    ZVDevice::OnGlassesStateChanged.Invoke(GlassesEvent::PutOn);
    EXPECT_TRUE(collector.IsGlassesPuton());

    ZVFrame::SetSessionStatus(SessionState::Paused);
    ZVHMDPoseTracker::OnHMDLostTracking.Invoke();
    ZVFrame::SetSessionStatus(SessionState::Running);

    // Three degrees of freedom means no position tracking, so this ready event is not reported
    // either.
    m_Tracker->m_TrackingType = TrackingType::Tracking3Dof;
    ZVHMDPoseTracker::OnHMDPoseReady.Invoke();
    m_Tracker->m_TrackingType = TrackingType::Tracking6Dof;
    EXPECT_TRUE(TrackingEvents().empty());

    // With the conditions met again one event arrives, which shows the silence above came from the
    // conditions and not from a lost subscription.
    ZVHMDPoseTracker::OnHMDLostTracking.Invoke();
    EXPECT_EQ(TrackingEvents().size(), 1u);
}

TEST_F(UserPoseCollectorTest, WithoutABackEndOrAfterItsEndNothingIsSent) {
    {
        UserPoseCollector collector;
        collector.Init();
    }
    // The collector is gone: its handlers went with it.
    ZVHMDPoseTracker::OnHMDLostTracking.Invoke();
    // Both handler lists must be empty, as a handler left behind would call into a destroyed
    // collector.
    EXPECT_EQ(ZVHMDPoseTracker::OnHMDLostTracking.Count(), 0u);
    EXPECT_EQ(ZVDevice::OnGlassesStateChanged.Count(), 0u);

    UserPoseCollector collector;
    collector.Init();
    // The collector is still subscribed here but has no back end to send to, so the raise must
    // pass without effect.
    DataAnalysisManager::Reset();
    ZVHMDPoseTracker::OnHMDLostTracking.Invoke();
    EXPECT_TRUE(TrackingEvents().empty());
}

}  // namespace
}  // namespace dirudu
