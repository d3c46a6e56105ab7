/*
 * Drives the recommend mediator from outside, by sending jump notifications through the frame
 * facade, and checks what comes out: an app entry opened, a web link searched, a line logged or an
 * analytics event recorded. A fixture builds the frame table and mediator afresh for each test,
 * and the tests steer time and the list of open pages themselves. One test runs a table of jump
 * cases, one follows page timing from first opening to the quit report, and one checks what ends
 * when the mediator is removed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/LogType.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/applist/AppInfo.h"
#include "framework/events/CallbackUtil.h"
#include "framework/events/EventCenter.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/settings/Constant.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "home/frame/FrameMediator.h"
#include "home/frame/model/FrameRecommendJumpMessage.h"
#include "home/frame/proxy/FrameInfoProxy.h"
#include "home/frame/recommend/FrameRecommendMediator.h"
#include "home/frame/tests/views/FrameViewFixture.h"
#include "home/icons/tests/support/JumpMediatorFixture.h"
#include "home/shell/statusbar/HomeSearchBar.h"
#include "mvc/Facade.h"
#include "mvc/Mediator.h"
#include "mvc/Notification.h"

namespace dirudu {
namespace {

using Source = FrameRecommendJumpMessage::Source;

// The mediator in the frame facade over a frame table of one MR application and the photos
// widget, with what it opens, searches and reports recorded, and the open web windows set by the
// test.
class FrameRecommendMediatorTest : public testing::JumpMediatorFixture<testing::FrameAnalytics> {
protected:
    // The table holds just these two entries, and the refusal cases depend on that: com.mr.other
    // and miniApp_TV must not be found in it.
    void SetUp() override {
        SettingsFixture::SetUp();
        StartRecording();
        std::shared_ptr<mvc::Facade> facade = FacadeRefer::FrameFacade();
        Table = std::make_shared<FrameInfoProxy>(nullptr);
        facade->RegisterProxy(Table);
        App = Entry(APPType::MRStandalone, "com.mr.app");
        Photos = Entry(APPType::MRWidget, "PhotoWidgetContent");
        Table->AddWrapAppInfo(App);
        Table->AddWrapAppInfo(Photos);
        ListenToJumps();
        // The lambda reads WebUrls at call time, so a test can change the open pages after the
        // mediator is built. An empty optional stands for no web window at all.
        Recommend = std::make_shared<FrameRecommendMediator>([this] { return WebUrls; });
        facade->RegisterMediator(Recommend);
        Sender = engine::SceneObject::Create("Sender")->transform();
    }
    // Every message carries the group code group-7, which the open event is later expected to
    // repeat. Leaving out options is different from passing an empty JSON object: without them the
    // message's options field is not touched here.
    static std::shared_ptr<FrameRecommendJumpMessage> Jump(APPType type, std::string link, Source source,
                                                           std::optional<nlohmann::json> options = std::nullopt) {
        auto message = std::make_shared<FrameRecommendJumpMessage>();
        message->jumpType = type;
        message->jumpUnionLink = std::move(link);
        message->fromSource = source;
        message->groupCode = "group-7";
        if (options) message->options = std::make_shared<nlohmann::json>(*options);
        return message;
    }
    // A null message is still wrapped in a body with the sender, so the mediator itself has to
    // deal with it. Callers check most results straight after this returns, without running
    // frames.
    void Send(const std::shared_ptr<FrameRecommendJumpMessage>& message) {
        FacadeRefer::FrameFacade()->SendNotification(FrameRecommendMediator::EVENT_RECOMMEND_JUMP_MESSAGE_EXCUTE,
                                                     FrameRecommendMediator::JumpBody{message, Sender});
    }

    std::shared_ptr<FrameInfoProxy> Table;
    // The tests keep the same pointers they put in the table, so options the mediator sets during
    // a jump can be read back here.
    std::shared_ptr<AppInfo> App;
    std::shared_ptr<AppInfo> Photos;
    std::shared_ptr<FrameRecommendMediator> Recommend;
    engine::Ref<engine::Transform> Sender;
};

TEST_F(FrameRecommendMediatorTest, EachJumpOpensItsTargetOrIsRefused) {
    struct Case {
        std::string name;
        std::shared_ptr<FrameRecommendJumpMessage> message;
        std::shared_ptr<AppInfo> opened;  // sent to the frame mediator, else nothing is
        std::string search;               // the web link searched, else none
        std::string log;                  // a fragment of a line logged
        // Refusals that log an error can leave this out; cases expecting an ordinary line override
        // it. It has no effect when the log fragment is empty.
        engine::LogType logType = engine::LogType::Error;
    };
    // Widget links are not the table's own names: miniApp_Photos has to reach the entry
    // PhotoWidgetContent. The two widget refusals therefore differ, miniApp_Nothing being an
    // invalid link and miniApp_TV a valid one with no entry.
    const std::vector<Case> cases = {
        {"an MR app on the frame", Jump(APPType::MRStandalone, "com.mr.app", Source::MessageBox, nlohmann::json{{"level", "3"}}),
         App, "", "HandleJumpMessage: jumpType = MRStandalone, jumpUnionLink = com.mr.app", engine::LogType::Log},
        {"an MR app not on the frame", Jump(APPType::MRStandalone, "com.mr.other", Source::MessageBox), nullptr, "",
         "[RURir] OpenDetailWidgetByRecommend", engine::LogType::Log},
        {"a widget with empty options", Jump(APPType::MRWidget, "miniApp_Photos", Source::MessageBox, nlohmann::json::object()),
         Photos, "", "jumpType = MRWidget", engine::LogType::Log},
        {"an unknown widget link", Jump(APPType::MRWidget, "miniApp_Nothing", Source::MessageBox), nullptr, "",
         "HandleLink_MRWidget: jumpUnionLink is invalid and would be discard, jumpUnionLink = miniApp_Nothing"},
        {"a widget not on the frame", Jump(APPType::MRWidget, "miniApp_TV", Source::MessageBox), nullptr, "",
         "HandleLink_MRWidget: can not find app info matches jumpUnionLink, jumpUnionLink = miniApp_TV"},
        {"a phone app", Jump(APPType::Native, "com.phone.app", Source::MessageBox), nullptr, "",
         "HandleJumpMessage failed: jumpType is invalid and would be discard, jumpType = Native"},
        {"a web page", Jump(APPType::WebView, "https://example.org/a", Source::MessageBox), nullptr, "https://example.org/a", ""},
        {"a script link", Jump(APPType::WebView, "javascript:alert(1)", Source::MessageBox), nullptr, "", "not a web link"},
        {"a file link", Jump(APPType::WebView, "file:///etc/passwd", Source::MessageBox), nullptr, "", "not a web link"},
        {"no link", Jump(APPType::WebView, "", Source::MessageBox), nullptr, "", "jumpUnionLink is null or empty"},
        {"no message", nullptr, nullptr, "", "HandleJumpMessage failed: jumpMessage is null"},
    };
    // Seeds an option before the loop so the widget case can show that an empty object does not
    // wipe it. The next line writes through jumpOptions, so this call must leave an object there
    // even when given null.
    Photos->SetJumpOptions(nullptr);
    (*Photos->jumpOptions)["kept"] = "yes";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearJumps();
        Send(c.message);
        // This case's line may arrive only in a later frame, so frames are run until it appears.
        // The other cases are checked at once.
        if (c.message && c.message->jumpUnionLink == "com.mr.other")
            engine::testing::RunFramesUntil(*m_Host, [&] { return Logged(c.logType, c.log); });
        if (!c.log.empty()) {
            EXPECT_TRUE(Logged(c.logType, c.log));
        }
        ExpectJumpOutcome(c.opened, Sender, c.search);
    }
    // The first case set level to 3 and no later case opens this app, so the value must still be
    // there after the loop.
    ASSERT_TRUE(App->jumpOptions);
    EXPECT_EQ(App->jumpOptions->at("level"), "3") << "the message's options";
    ASSERT_TRUE(Photos->jumpOptions);
    EXPECT_EQ(Photos->jumpOptions->at("kept"), "yes") << "empty options keep the entry's";
    EXPECT_TRUE(Recommend->OpenedRecommendUrls().empty()) << "message-box jumps are not counted";
    EXPECT_TRUE(Named(FrameRecommendMediator::OPEN_EVENT).empty());

    // An MR app jump without options clears the app's.
    Send(Jump(APPType::MRStandalone, "com.mr.app", Source::FrameRecommend));
    EXPECT_FALSE(App->HasJumpOptions());
}

// Expected totals: u gains 3 seconds while shown, nothing during 2 seconds without a window, and
// nothing while only v is shown; v gains 1 second.
TEST_F(FrameRecommendMediatorTest, LinkViewPagesAreTimedWhileAWindowShowsThemAndReportedAtQuit) {
    const std::string u = "https://example.org/u";
    const std::string v = "https://example.org/v";
    Send(Jump(APPType::WebView, u, Source::RecommendLinkView));
    ASSERT_EQ(Recommend->OpenedRecommendUrls().size(), 1u);
    EXPECT_EQ(Recommend->OpenedRecommendUrls()[0], std::make_pair(u, 0.0f));
    const auto opens = Named(FrameRecommendMediator::OPEN_EVENT);
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0].bundle.GetValue<std::string>("url"), u);
    EXPECT_EQ(opens[0].bundle.GetValue<std::string>("group_code"), "group-7");

    WebUrls = std::vector<std::string>{u, "https://not.recommended/"};
    Seconds(3);
    EXPECT_FLOAT_EQ(Recommend->OpenedRecommendUrls()[0].second, 3.0f);
    WebUrls = std::nullopt;
    Seconds(2);
    EXPECT_FLOAT_EQ(Recommend->OpenedRecommendUrls()[0].second, 3.0f) << "no window, no time";
    EXPECT_EQ(Recommend->OpenedRecommendUrls().size(), 1u) << "other pages are not added";

    Send(Jump(APPType::WebView, v, Source::RecommendLinkView));
    // Opening u again must neither reset its 3 seconds nor add a second row, and it keeps its
    // place ahead of v in the report.
    Send(Jump(APPType::WebView, u, Source::RecommendLinkView));
    WebUrls = std::vector<std::string>{v};
    Seconds(1);
    // The report is sent on this event, as a single use event with pages numbered from 1 in the
    // order they were first opened.
    EventCenter::Instance()->DispatchEvent(Constant::Event_Application_ReadyToQuit);
    const auto uses = Named(FrameRecommendMediator::USE_EVENT);
    ASSERT_EQ(uses.size(), 1u);
    const Bundle& bundle = uses[0].bundle;
    EXPECT_EQ(bundle.GetValue<std::string>("recommend_1_url"), u);
    EXPECT_FLOAT_EQ(bundle.GetValue<float>("recommend_1_duration"), 3.0f);
    EXPECT_EQ(bundle.GetValue<std::string>("recommend_2_url"), v);
    EXPECT_FLOAT_EQ(bundle.GetValue<float>("recommend_2_duration"), 1.0f);
    // Two pages with a url and a duration each make 4 values, so a repeated u or the page that was
    // not recommended would show up here.
    EXPECT_EQ(bundle.Length(), 4);
}

TEST_F(FrameRecommendMediatorTest, ARemovedMediatorStopsCountingAndOwnsNoLoader) {
    EXPECT_TRUE(Recommend->GltfModelLoader());
    Send(Jump(APPType::WebView, "https://example.org/u", Source::RecommendLinkView));
    // The fixture's own pointer keeps the mediator alive after removal, so its state can still be
    // inspected.
    FacadeRefer::FrameFacade()->RemoveMediator(FrameRecommendMediator::NAME);
    EXPECT_FALSE(Recommend->GltfModelLoader());
    // The opened page is put on show, so a mediator that was still counting would reach 2 seconds
    // instead of staying at 0.
    WebUrls = std::vector<std::string>{"https://example.org/u"};
    Seconds(2);
    EXPECT_FLOAT_EQ(Recommend->OpenedRecommendUrls()[0].second, 0.0f);
    // One opened page is still listed at this point, so the missing report is not due to an empty
    // list.
    EventCenter::Instance()->DispatchEvent(Constant::Event_Application_ReadyToQuit);
    EXPECT_TRUE(Named(FrameRecommendMediator::USE_EVENT).empty()) << "no longer listening";
}

}  // namespace
}  // namespace dirudu
