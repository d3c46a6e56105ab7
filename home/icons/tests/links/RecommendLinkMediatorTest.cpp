/*
 * Sends jump messages to a RecommendLinkMediator through the icon facade and checks what it opens,
 * searches for, logs and reports to analytics. Jump builds a message, Send passes it on as a
 * notification, and the fixture's recordings are compared with what the case expects. The mediator
 * learns the open web windows through a callback onto WebUrls, so a test opens or closes a page by
 * assigning that list and then lets time pass with Seconds. The ready-to-quit event brings out the
 * times gathered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/LogType.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/events/CallbackUtil.h"
#include "framework/events/EventCenter.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/settings/Constant.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "home/frame/FrameMediator.h"
#include "home/icons/links/RecommendLinkMediator.h"
#include "home/icons/tests/support/JumpMediatorFixture.h"
#include "home/shell/statusbar/HomeSearchBar.h"
#include "home/shell/tests/RecordingAnalytics.h"
#include "mvc/Facade.h"
#include "mvc/Mediator.h"
#include "mvc/Notification.h"

namespace dirudu {
namespace {

using Source = RecommendJumpMessage::Source;

// The mediator in the icon facade over an app list with one MR application and the photos
// widget installed; what it opens, searches and reports is recorded and the open web windows are
// the test's.
class RecommendLinkMediatorTest : public testing::JumpMediatorFixture<testing::RecordingAnalytics> {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        StartRecording();
        Apps = std::make_shared<AppInfoProxy>();
        App = Entry(APPType::MRStandalone, "com.mr.app");
        Photos = Entry(APPType::MRWidget, "PhotoWidgetContent");
        Apps->Add(App, false);
        Apps->Add(Photos, false);
        ListenToJumps();
        // The callback reads WebUrls anew at each call, so a list assigned later in a test takes
        // effect without registering the mediator again.
        Links = std::make_shared<RecommendLinkMediator>([this] { return WebUrls; });
        Links->appInfoProxy = Apps;
        FacadeRefer::IconFacade()->RegisterMediator(Links);
    }
    // The defaults give a jump from the link view, the source whose opens are counted, and no
    // options. The group code is fixed, which lets the analytics check below expect home_links.
    static std::shared_ptr<RecommendJumpMessage> Jump(std::string type, std::string link, Source source = Source::RecommendLinkView,
                                                      std::optional<nlohmann::json> options = std::nullopt) {
        auto message = std::make_shared<RecommendJumpMessage>();
        message->type = std::move(type);
        message->unionLink = std::move(link);
        message->fromSource = source;
        message->groupCode = "home_links";
        message->options = std::move(options);
        return message;
    }
    // A null message still travels as a shared pointer of the right type, so the mediator is given
    // a null message and not a body of another type.
    void Send(const std::shared_ptr<RecommendJumpMessage>& message) {
        FacadeRefer::IconFacade()->SendNotification(RecommendLinkMediator::EVENT_RECOMMEND_JUMP_MESSAGE_EXCUTE, message);
    }
    std::vector<std::string> OpenedUrls() const {
        std::vector<std::string> urls;
        for (const auto& [url, seconds] : Links->OpenedRecommendUrls()) urls.push_back(url);
        return urls;
    }

    std::shared_ptr<AppInfoProxy> Apps;
    std::shared_ptr<AppInfo> App;
    std::shared_ptr<AppInfo> Photos;
    // Held here as well as by the facade, so its times can still be read after RemoveMediator.
    std::shared_ptr<RecommendLinkMediator> Links;
};

// The cases share one mediator and its opened addresses pile up, so each case needs a link of its
// own: a repeated one would be found because of the earlier case. A link view jump is counted even
// when its target is refused, as with the type hologram; an empty link, a null message and a
// message box jump are not.
TEST_F(RecommendLinkMediatorTest, EachJumpOpensItsTargetOrIsRefusedAndLinkViewJumpsAreCounted) {
    struct Case {
        std::string name;
        std::shared_ptr<RecommendJumpMessage> message;
        std::shared_ptr<AppInfo> opened;  // sent to the frame mediator, else nothing is
        std::string search;               // the web link searched, else none
        std::string log;                  // a fragment of a line logged
        engine::LogType logType = engine::LogType::Error;
        bool counted = true;              // in the opened addresses afterwards
    };
    const std::vector<Case> cases = {
        {"an installed MR app", Jump("APP-3D", "com.mr.app", Source::RecommendLinkView, nlohmann::json{{"scene", "rings"}}), App, "",
         "HandleJumpMessage: type = APP-3D, unionLink = com.mr.app, jumpLink = , ", engine::LogType::Log},
        {"an MR app not installed", Jump("APP-3D", "com.mr.other"), nullptr, "", "[RURir] OpenDetailWidgetByRecommend",
         engine::LogType::Log},
        {"an installed widget", Jump("miniAPP", "miniApp_Photos"), Photos, "", "type = miniAPP", engine::LogType::Log},
        {"an unknown widget code", Jump("miniAPP", "miniApp_Nothing"), nullptr, "",
         "HandleLink_MRWidget: unionLink is invalid and would be discard, unionLink = miniApp_Nothing"},
        {"a widget not installed", Jump("miniAPP", "miniApp_TV"), nullptr, "",
         "HandleLink_MRWidget: can not find app info matches unionLink, unionLink = miniApp_TV", engine::LogType::Log},
        {"an unknown type", Jump("hologram", "https://example.org/h"), nullptr, "",
         "HandleJumpMessage failed: type is invalid and would be discard, type = hologram"},
        {"a web page", Jump("web", "https://example.org/a"), nullptr, "https://example.org/a", ""},
        {"a web page from a message box", Jump("web", "https://example.org/m", Source::MessageBox), nullptr, "https://example.org/m", "",
         engine::LogType::Error, false},
        {"a script link", Jump("web", "javascript:alert(1)"), nullptr, "", "not a web link"},
        {"no link", Jump("web", ""), nullptr, "", "HandleJumpMessage failed: unionLink is null or empty", engine::LogType::Error, false},
        {"no message", nullptr, nullptr, "", "HandleJumpMessage failed: jumpMessage is null", engine::LogType::Error, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearJumps();
        // Open events are kept from case to case, so the check below is on growth: a counted jump
        // adds one to this number, others add none.
        const std::size_t opens = Named(RecommendLinkMediator::OPEN_EVENT).size();
        Send(c.message);
        // For an MR app that is not installed the log line may come some frames after the send, so
        // the host runs until it is there.
        if (c.message && c.message->unionLink == "com.mr.other") {
            EXPECT_TRUE(engine::testing::RunFramesUntil(*m_Host, [&] { return Logged(c.logType, c.log); }));
        }
        if (!c.log.empty()) {
            EXPECT_TRUE(Logged(c.logType, c.log));
        }
        ExpectJumpOutcome(c.opened, nullptr, c.search);
        const std::vector<std::string> urls = OpenedUrls();
        const bool counted = c.message && std::find(urls.begin(), urls.end(), c.message->unionLink) != urls.end();
        EXPECT_EQ(counted, c.counted);
        EXPECT_EQ(Named(RecommendLinkMediator::OPEN_EVENT).size(), opens + (c.counted ? 1 : 0));
    }
    // Only the first case opens App, so its options are still the ones sent with that jump. The
    // assertion ends the test before an absent value would be read.
    ASSERT_TRUE(App->jumpOptions);
    EXPECT_EQ(App->jumpOptions->at("scene"), "rings");
    const auto opens = Named(RecommendLinkMediator::OPEN_EVENT);
    EXPECT_EQ(opens[0].bundle.GetValue<std::string>("url"), "com.mr.app");
    EXPECT_EQ(opens[0].bundle.GetValue<std::string>("group_code"), "home_links");
}

TEST_F(RecommendLinkMediatorTest, OpenedPagesAreTimedWhileAWindowShowsThemAndReportedAtQuitInFirstOpenOrder) {
    const std::string u = "https://example.org/u";
    const std::string v = "https://example.org/v";
    Send(Jump("web", u));
    Send(Jump("web", v));
    // The third address is open but was not reached by a jump, so it must not be timed. In the
    // first 3 s u and v both gain 3; in the next 2 s only v is open, which gives u 3 and v 5.
    WebUrls = std::vector<std::string>{u, v, "https://not.recommended/"};
    Seconds(3);
    // A repeated jump must keep both the seconds and the place of u, since the report numbers
    // addresses by their first opening.
    Send(Jump("web", u));
    EXPECT_FLOAT_EQ(Links->OpenedRecommendUrls()[0].second, 3.0f) << "a second open keeps its seconds";
    WebUrls = std::vector<std::string>{v};
    Seconds(2);
    EventCenter::Instance()->DispatchEvent(Constant::Event_Application_ReadyToQuit);
    const auto uses = Named(RecommendLinkMediator::USE_EVENT);
    ASSERT_EQ(uses.size(), 1u);
    const Bundle& bundle = uses[0].bundle;
    EXPECT_EQ(bundle.GetValue<std::string>("recommend_1_url"), u);
    EXPECT_FLOAT_EQ(bundle.GetValue<float>("recommend_1_duration"), 3.0f);
    EXPECT_EQ(bundle.GetValue<std::string>("recommend_2_url"), v);
    EXPECT_FLOAT_EQ(bundle.GetValue<float>("recommend_2_duration"), 5.0f);
    EXPECT_EQ(bundle.Length(), 4);

    // Removed, it counts and reports nothing more.
    FacadeRefer::IconFacade()->RemoveMediator(RecommendLinkMediator::NAME);
    Seconds(2);
    // The window of v is still open, so a mediator that went on counting would show 7 s here.
    EXPECT_FLOAT_EQ(Links->OpenedRecommendUrls()[1].second, 5.0f);
    EventCenter::Instance()->DispatchEvent(Constant::Event_Application_ReadyToQuit);
    EXPECT_EQ(Named(RecommendLinkMediator::USE_EVENT).size(), 1u);
}

// With no jump there is no report event at all, as opposed to one with an empty bundle.
TEST_F(RecommendLinkMediatorTest, NothingOpenedReportsNothingAtQuit) {
    EventCenter::Instance()->DispatchEvent(Constant::Event_Application_ReadyToQuit);
    EXPECT_TRUE(Named(RecommendLinkMediator::USE_EVENT).empty());
}

}  // namespace
}  // namespace dirudu
