/*
 * Checks how app visits become analytics events. An app-open notification logs an open event and
 * fills the mediator's table; the quit event logs a close event for each package in that table,
 * with the time since its last opening, and empties it. The fixture gives the mediator a clock
 * function that reads two numbers the tests move by hand, so durations are exact. Notifications go
 * through the frame facade and the event centre, and a recording analytics object collects what is
 * logged.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/analytics/DataAnalysisManager.h"
#include "framework/applist/AppInfo.h"
#include "framework/events/EventCenter.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/settings/Constant.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "home/frame/analytics/AppVisitAnalyticsMediator.h"
#include "home/frame/tests/views/FrameViewFixture.h"
#include "mvc/Facade.h"

namespace dirudu {
namespace {

using Clock = AppVisitAnalyticsMediator::Clock;

// The mediator registered in the frame facade on two clocks the test sets, analytics recorded.
class AppVisitAnalyticsTest : public testing::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        Start(false);
        auto analytics = std::make_unique<testing::FrameAnalytics>();
        // The list is shared, so taking this pointer before the recorder is moved away keeps the
        // records readable, even after the manager is reset.
        Events = analytics->Events;
        DataAnalysisManager::Install(std::move(analytics));
        // The clock reads the fixture's members at each call, so a test lets time pass by adding
        // to Wall or Run.
        Visits = std::make_shared<AppVisitAnalyticsMediator>(
            [this](Clock clock) { return clock == Clock::Wall ? Wall : Run; });
        FacadeRefer::FrameFacade()->RegisterMediator(Visits);
    }
    void TearDown() override {
        // Taking the core out drops the facade's hold on the mediator, whose clock points into
        // this fixture. The check covers a core that is already gone.
        if (mvc::Facade::HasCore("FrameModule")) mvc::Facade::RemoveCore("FrameModule");
        DataAnalysisManager::Reset();
        SettingsFixture::TearDown();
    }

    static std::shared_ptr<AppInfo> Entry(APPType type, const std::string& package) {
        return std::make_shared<AppInfo>(type, package, package, std::vector<std::uint8_t>(), "", 0, 0, "");
    }
    static void Open(const std::shared_ptr<AppInfo>& entry) {
        FacadeRefer::FrameFacade()->SendNotification(Constant::Event_FrameModule_AppOpen, entry);
    }
    static void Quit() { EventCenter::Instance()->DispatchEvent(Constant::Event_Application_ReadyToQuit); }
    // Keeps the recorded order, so index 0 is the earliest match.
    std::vector<testing::FrameAnalytics::Sent> Named(const std::string& name) const {
        std::vector<testing::FrameAnalytics::Sent> found;
        for (const auto& sent : *Events)
            if (sent.name == name) found.push_back(sent);
        return found;
    }

    // Starting far from Run's 5 makes a duration that mixes the two clocks come out near 1.8
    // billion instead of a small, plausible number.
    std::int64_t Wall = 1'800'000'000;
    std::int64_t Run = 5;
    std::shared_ptr<AppVisitAnalyticsMediator> Visits;
    std::shared_ptr<std::vector<testing::FrameAnalytics::Sent>> Events;
};

TEST_F(AppVisitAnalyticsTest, AnAppOpenedTwiceIsClosedOnceFromItsLastOpeningAtQuit) {
    Open(Entry(APPType::MRStandalone, "com.mr.app"));
    Wall += 60;
    Run += 2;
    Open(Entry(APPType::MRStandalone, "com.mr.app"));
    Wall += 30;
    Run += 1;
    // The last opening is now 30 wall seconds and 1 run second old, the first 90 and 3, so the 30
    // expected below fits only the wall clock and the last opening.
    Quit();

    const auto opens = Named(AppVisitAnalyticsMediator::OPEN_EVENT);
    ASSERT_EQ(opens.size(), 2u);
    EXPECT_EQ(opens[0].bundle.GetValue<std::string>("packagename"), "com.mr.app");
    EXPECT_EQ(opens[0].bundle.GetValue<std::string>("apptype"), "MRStandalone");
    EXPECT_TRUE(opens[0].bundle.Contains<std::string>("time"));
    const auto closes = Named(AppVisitAnalyticsMediator::CLOSE_EVENT);
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(closes[0].bundle.GetValue<std::int64_t>("event_duration"), 30) << "the wall clock of an MR app";
    EXPECT_TRUE(Visits->AppOpenEventInfos().empty());
    Quit();
    EXPECT_EQ(Named(AppVisitAnalyticsMediator::CLOSE_EVENT).size(), 1u) << "emptied at the first quit";
}

TEST_F(AppVisitAnalyticsTest, EachOpeningIsTimedOnTheClockOfItsTypeAndClosedOnTheSameOne) {
    Open(Entry(APPType::Native, "com.phone.app"));
    Wall += 500;
    Run += 40;
    // The same package as an MR app now: its stored type stays, its clock follows the opening.
    Open(Entry(APPType::MRStandalone, "com.phone.app"));
    Open(Entry(APPType::MRWidget, "LiveWindowWidgetContent"));
    Wall += 90;
    Run += 7;
    // The phone app is 90 wall seconds from its second opening and 590 from its first; the widget
    // is 7 run seconds from its only one.
    Quit();
    const auto closes = Named(AppVisitAnalyticsMediator::CLOSE_EVENT);
    ASSERT_EQ(closes.size(), 2u);
    // Matching by package leaves the order of the close events open.
    for (const auto& close : closes) {
        const std::string package = close.bundle.GetValue<std::string>("packagename");
        if (package == "com.phone.app") {
            EXPECT_EQ(close.bundle.GetValue<std::string>("apptype"), "Native");
            EXPECT_EQ(close.bundle.GetValue<std::int64_t>("event_duration"), 90) << "not Unix time minus run time";
        } else {
            EXPECT_EQ(package, "LiveWindowWidgetContent");
            EXPECT_EQ(close.bundle.GetValue<std::int64_t>("event_duration"), 7) << "the run clock";
        }
    }
}

TEST_F(AppVisitAnalyticsTest, OpeningsWithoutAPackageAndQuitsWithoutOpeningsLogNothing) {
    // Three payloads that must be ignored: a null entry, an entry with an empty package, and a
    // string where an app entry is expected.
    Open(nullptr);
    Open(Entry(APPType::Native, ""));
    FacadeRefer::FrameFacade()->SendNotification(Constant::Event_FrameModule_AppOpen, std::string("com.x"));
    EXPECT_TRUE(Visits->AppOpenEventInfos().empty());
    Quit();
    EXPECT_TRUE(Events->empty());

    // Without analytics the table is still kept and emptied.
    DataAnalysisManager::Reset();
    Open(Entry(APPType::Native, "com.phone.app"));
    EXPECT_EQ(Visits->AppOpenEventInfos().size(), 1u);
    Quit();
    EXPECT_TRUE(Visits->AppOpenEventInfos().empty());
}

}  // namespace
}  // namespace dirudu
