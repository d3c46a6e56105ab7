/*
 * Drives recommendation frames on a running wall and checks what comes out of them: jump
 * notifications, click events, paging, wall rotation, downloaded pictures and model placement. The
 * fixture's tests build their frames through AddRecommend, which hands a FrameInfo to the
 * mediator, steps the clock and looks the view up again, and then read the view's display and link
 * items. A loopback server answers the picture requests and a listener on the frame facade records
 * the jumps. Link items and transfers arrive over time, so a test has to step or wait before it
 * indexes the items.
 */
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <DiruduSourceDir.h>
#include "engine/app/LogType.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/tests/net/NetTestServer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "framework/applist/AppInfo.h"
#include "framework/events/CallbackUtil.h"
#include "framework/modules/FacadeRefer.h"
#include "home/frame/gltf/GLTFModel.h"
#include "home/frame/layout/LayoutRotation.h"
#include "home/frame/proxy/FrameInfoProxy.h"
#include "home/frame/recommend/FrameRecommendDisplayView.h"
#include "home/frame/recommend/FrameRecommendLinkItem.h"
#include "home/frame/recommend/FrameRecommendMediator.h"
#include "home/frame/recommend/FrameViewRecommend.h"
#include "home/frame/tests/views/FrameViewFixture.h"
#include "mvc/Facade.h"
#include "mvc/Mediator.h"
#include "mvc/Notification.h"
#include "ui/localization/TMPUGUILocalizationTarget.h"
#include "ui/views/paging/InfiniteScrollPageView.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::Vector2;

// The jumps the frame module is told to carry out.
class JumpListener : public mvc::Mediator {
public:
    JumpListener() : mvc::Mediator("JumpListener") {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {FrameRecommendMediator::EVENT_RECOMMEND_JUMP_MESSAGE_EXCUTE};
    }
    void HandleNotification(const mvc::Notification& notification) override {
        // A notification whose body is of another type gives no pointer here and is left out, so
        // the size of Jumps counts the bodies that really are jumps.
        if (const auto* body = notification.BodyAs<FrameRecommendMediator::JumpBody>()) Jumps.push_back(*body);
    }
    // Each entry pairs the jump message with the transform of the frame it came from. The list is
    // not cleared during a test, so expected sizes are running totals: 1 after the first click, 2
    // after the second.
    std::vector<FrameRecommendMediator::JumpBody> Jumps;
};

// Gives each link a jump message of its own, held by shared pointer. Copies of the link keep
// pointing to that same message, which lets a test compare the pointer in a recorded jump with the
// pointer in its own list. Without the last two arguments both picture addresses stay empty.
FrameRecommendLinkInfo Link(const std::string& title, APPType type, const std::string& unionLink,
                            const std::string& picture = {}, const std::string& icon = {}) {
    FrameRecommendLinkInfo link;
    link.title = title;
    link.linkTextureUrl = picture;
    link.sourceIconUrl = icon;
    link.jumpMessage = std::make_shared<FrameRecommendJumpMessage>();
    link.jumpMessage->fromSource = FrameRecommendJumpMessage::Source::FrameRecommend;
    link.jumpMessage->jumpType = type;
    // Two strings cover the three types used here: WebView gives "web", while MRStandalone and
    // MRWidget both give "APP-3D". The click event is expected to repeat this string as its
    // jumpType.
    link.jumpMessage->jumpTypeMetdata = type == APPType::WebView ? "web" : "APP-3D";
    link.jumpMessage->jumpUnionLink = unionLink;
    return link;
}

// Recommendation frames on the running wall, their pictures served on loopback: "/p/ok.png" is a
// picture, "/p/missing.png" answers 404.
class FrameViewRecommendTest : public testing::FrameViewFixture {
protected:
    void SetUp() override {
        FrameViewFixture::SetUp();
        CallbackUtil::Init();
        m_Server.server().Get("/p/ok.png", [](const httplib::Request&, httplib::Response& response) {
            // The path starts at the source directory, so the working directory of the test run
            // does not matter. Binary mode keeps the image bytes from newline translation on
            // platforms that do it.
            std::ifstream in(std::filesystem::path(DIRUDU_SOURCE_DIR) / "data/services/frame/pictures/news.png",
                             std::ios::binary);
            response.set_content(std::string(std::istreambuf_iterator<char>(in), {}), "image/png");
        });
        m_Server.server().Get("/p/missing.png", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
        });
        // Both routes are in place before the server starts, and the listener is registered before
        // a test adds its first frame, so an early request or jump is not missed.
        m_Server.Start();
        Jumps = std::make_shared<JumpListener>();
        FacadeRefer::FrameFacade()->RegisterMediator(Jumps);
    }
    // The server stops last: while the base fixture takes the wall down, a transfer still under
    // way keeps its server.
    void TearDown() override {
        Jumps.reset();
        FrameViewFixture::TearDown();
        m_Server.Stop();
    }

    // Adds a frame through the mediator and returns its view. The result is null when no view has
    // that id or when the view is of another class, so callers assert it before use. Each frame
    // covers 2 by 2 cells, hence a second frame in the same test needs another position, such as
    // {2, 0} beside {0, 0}. The id also serves as the name.
    Ref<FrameViewRecommend> AddRecommend(const std::string& id, std::vector<FrameRecommendLinkInfo> links,
                                         engine::Vector2Int position = {0, 0}, const std::string& model = {}) {
        auto frame = std::make_shared<FrameInfo>(id, FrameType::Recommend);
        frame->position = position;
        frame->size = {2, 2};
        frame->name = id;
        frame->allRecommendLinkInfo = std::move(links);
        // Position and scale are filled in for frames without a model too. An empty address alone
        // has to keep such a frame free of a model.
        frame->glbUrl = model;
        frame->glbPos = {0.1f, 0.2f, 0.0f};
        frame->glbScale = {0.5f, 0.5f, 0.5f};
        Mediator->OnFrameInfoAdded(frame);
        Step(1);
        return Ref<FrameViewRecommend>(dynamic_cast<FrameViewRecommend*>(Manager().GetFrameView(id).Get()));
    }
    Ref<LayoutRotation> Rotation() { return Layout().GetRootTransform()->sceneObject()->GetComponent<LayoutRotation>(); }
    // Returns the display's own list by reference, so it grows as pages come in. Check its size
    // before indexing: right after AddRecommend it can still be shorter than the list of links.
    static const std::vector<Ref<FrameRecommendLinkItem>>& Items(const Ref<FrameViewRecommend>& view) {
        return view->m_FrameRecommendDisplayView->AllLinkItems();
    }
    int Logged(engine::LogType type, const std::string& text) const { return Logs->Count(type, text); }
    // Frames on the manual clock until the condition holds, the transfers getting real time.
    bool Until(const std::function<bool()>& done) { return engine::nettest::RunFramesUntil(*Host, done); }

    engine::nettest::TestServer m_Server;
    std::shared_ptr<JumpListener> Jumps;
};

// Uses three links of three types, so a value can be traced to the link it came from. The steps
// build on each other: the jump totals and the page in front depend on what ran before.
TEST_F(FrameViewRecommendTest, PagesAppearHalfASecondApartAndTheirClicksSendTheirJumps) {
    const std::vector<FrameRecommendLinkInfo> links = {Link("First", APPType::WebView, "https://a.example/"),
                                                       Link("Second", APPType::MRStandalone, "com.example.mr"),
                                                       Link("Third", APPType::MRWidget, "miniApp_RURir")};
    Ref<FrameViewRecommend> view = AddRecommend("rec", links);
    ASSERT_TRUE(view) << "the recommendation template carries its own view";
    Ref<FrameRecommendDisplayView> display = view->m_FrameRecommendDisplayView;
    ASSERT_TRUE(display && display->scrollPageView);
    // The page count is complete as soon as the links are fed; what arrives half a second apart is
    // the item inside each page.
    EXPECT_EQ(display->scrollPageView->TotalPageCount(), 3);
    // Page i comes at i × 0.5 s after the feed.
    const std::vector<std::pair<int, std::size_t>> timeline = {{12, 1}, {30, 2}, {30, 3}, {120, 3}};
    for (const auto& [frames, pages] : timeline) {
        // The numbers are further steps, not totals. With the one step in AddRecommend the checks
        // fall at 13, 43, 73 and 193 steps after the frame is added. The last, long stretch shows
        // that no fourth item follows.
        Step(frames);
        EXPECT_EQ(Items(view).size(), pages) << "after " << frames << " more frames";
    }
    ASSERT_EQ(Items(view).size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const Ref<FrameRecommendLinkItem>& item = Items(view)[i];
        ASSERT_TRUE(item);
        // Item i has to hang under page i, so the order of arrival and the order of the pages
        // agree.
        EXPECT_EQ(item->transform()->parent(), display->scrollPageView->GetPage(i));
        ASSERT_TRUE(item->CurrentLink());
        EXPECT_EQ(item->CurrentLink()->title, links[i].title);
        EXPECT_EQ(item->titleLocalization->languageKey, links[i].title);
    }
    EXPECT_EQ(Items(view)[0]->titleTxt->text(), links[0].title) << "a title that is no key shows itself";

    // The handler is called directly, since the second page need not be in front. The pointer
    // comparison below shows that the link's own message object is passed on, not an equal copy.
    Items(view)[1]->OnLinkButtonClick();
    ASSERT_EQ(Jumps->Jumps.size(), 1u);
    EXPECT_EQ(Jumps->Jumps[0].first, links[1].jumpMessage);
    EXPECT_EQ(Jumps->Jumps[0].second, view->transform());
    ASSERT_EQ(CountEvents(FrameRecommendLinkItem::CLICK_EVENT), 1);
    // This reference points into the recorded events, so it is read before further steps can add
    // to them.
    const Bundle& clicked = Events->back().bundle;
    EXPECT_EQ(clicked.GetValue<std::string>("widget_id"), "rec");
    EXPECT_EQ(clicked.GetValue<std::string>("widget_type"), "Recommend");
    EXPECT_EQ(clicked.GetValue<std::string>("jumpType"), "APP-3D");
    EXPECT_EQ(clicked.GetValue<std::string>("jumpUnionLink"), "com.example.mr");

    // The page in front takes the laser's click through its button.
    Step(60);
    // The scroller can turn pages by itself, and many frames have passed since the feed. The test
    // therefore asks which page is in front instead of assuming the first.
    const int front = display->scrollPageView->CurrentPageIndex();
    ASSERT_TRUE(AimRightLaserAtButton(Items(view)[front]->linkBtn->transform()));
    Click();
    ASSERT_EQ(Jumps->Jumps.size(), 2u);
    EXPECT_EQ(Jumps->Jumps[1].first, links[front].jumpMessage);

    // In edit mode a click carries the frame instead of jumping.
    Mediator->SetIsEditFrameLayout(true);
    Items(view)[0]->OnLinkButtonClick();
    EXPECT_EQ(Jumps->Jumps.size(), 2u);
    Mediator->SetIsEditFrameLayout(false);

    // The display is filled once.
    display->FeedData(std::vector<FrameRecommendLinkInfo>{Link("Other", APPType::WebView, "https://b.example/")}, view);
    EXPECT_EQ(display->RecommendLinkInfos().size(), 3u);
    EXPECT_EQ(display->scrollPageView->TotalPageCount(), 3);
}

// The first movement other than zero settles the drag: more sideways than up or down turns the
// wall, the reverse pages. The choice then holds until OnEndScroll, whatever direction the later
// movements take.
TEST_F(FrameViewRecommendTest, TheFirstMovementOfADragDecidesBetweenTurningTheWallAndPaging) {
    Ref<FrameViewRecommend> view = AddRecommend("rec", {Link("A", APPType::WebView, "https://a.example/"),
                                                        Link("B", APPType::WebView, "https://b.example/"),
                                                        Link("C", APPType::WebView, "https://c.example/")});
    ASSERT_TRUE(view);
    Ref<InfiniteScrollPageView> pages = view->m_FrameRecommendDisplayView->scrollPageView;
    // Automatic paging would change the scroll distance on its own and spoil the comparisons with
    // the distance taken before the drag.
    pages->autoNextPage = false;

    // The laser on the frame leaves the touch pad to it.
    Aim(BlockCentre({0, 0}, {2, 2}));
    Step(2);
    EXPECT_FALSE(Rotation()->CanRotation());

    struct Case {
        Vector2 first;
        Vector2 later;
        bool turns;
    };
    // The later movement points the other way on purpose. In the first case (0.3, 0.1) chooses
    // turning, and the purely vertical (0, 0.4) after it still goes to the wall.
    for (const Case& c : std::vector<Case>{{{0.3f, 0.1f}, {0.0f, 0.4f}, true}, {{0.1f, 0.3f}, {0.4f, 0.0f}, false}}) {
        SCOPED_TRACE(c.turns ? "turning" : "paging");
        // Both cases share one wall and one scroller. The delta left by the turning case has to be
        // cleared, because the paging case expects exactly zero.
        Rotation()->SetExternalDragDelta(Vector2());
        const float before = pages->CurrentScrollDistance();
        pages->OnBeginScroll();
        pages->ChangeCurrentScrollPosition(Vector2(), 3.0f);
        EXPECT_TRUE(view->WaitingCheckScroll()) << "no movement decides nothing";
        pages->ChangeCurrentScrollPosition(c.first, 3.0f);
        EXPECT_FALSE(view->WaitingCheckScroll());
        EXPECT_EQ(view->UseChildPageScroll(), !c.turns);
        pages->ChangeCurrentScrollPosition(c.later, 3.0f);
        if (c.turns) {
            EXPECT_EQ(pages->CurrentScrollDistance(), before) << "a turning drag never pages";
            // The wall gets the latest movement, not a sum: after (0.3, 0.1) and (0, 0.4) the
            // delta is (0, 0.4).
            EXPECT_EQ(Rotation()->ExternalDragDelta(), c.later);
        } else {
            EXPECT_NE(pages->CurrentScrollDistance(), before);
            EXPECT_EQ(Rotation()->ExternalDragDelta(), Vector2()) << "a paging drag never turns the wall";
        }
        pages->OnEndScroll();
        EXPECT_TRUE(view->WaitingCheckScroll());
        pages->IsTouchScrolling = false;
    }

    // Aiming well below the frame takes the laser off it, which gives the touch pad back to the
    // wall.
    Aim(engine::Vector3(0.0f, -5.0f, -1.0f));
    Step(2);
    EXPECT_TRUE(Rotation()->CanRotation());

    // In edit mode the display stays still and the frame shakes.
    view->OnEnterEditorMode();
    EXPECT_TRUE(pages->ForbidScroll());
    EXPECT_TRUE(view->ShakeTween().IsPlaying());
    view->OnExitEditorMode();
    EXPECT_FALSE(pages->ForbidScroll());
    EXPECT_FALSE(view->ShakeTween().IsPlaying());
}

// The expected values lie on 1 - 2.16 × d, where d is the distance to the nearest whole page. So
// 0.25 and -0.25 both give 0.46, and 0.5 and 2.5 both give -0.08. The lowest value is slightly
// below zero and is not clamped.
TEST(FrameRecommendDisplayViewTest, ScrollDistanceToAlphaIsOneAtWholePagesAndLowestHalfWay) {
    for (const auto& [distance, alpha] : std::vector<std::pair<float, float>>{
             {0.0f, 1.0f}, {0.5f, -0.08f}, {0.25f, 0.46f}, {3.0f, 1.0f}, {-0.25f, 0.46f}, {2.5f, -0.08f}})
        EXPECT_NEAR(FrameRecommendDisplayView::ConvertScrollDistanceToAlpha(distance), alpha, 1e-4f) << distance;
}

// The two links are crossed: the first has a good picture and a missing icon, the second the
// reverse. Each item thus shows one success and one failure, and the two kinds of failure can be
// told apart.
TEST_F(FrameViewRecommendTest, APictureIsTriedTwiceAndAMissingSourceIconStaysHidden) {
    Ref<FrameViewRecommend> view =
        AddRecommend("rec", {Link("Shown", APPType::WebView, "https://a.example/", m_Server.Url("/p/ok.png"),
                                  m_Server.Url("/p/missing.png")),
                             Link("Missing", APPType::WebView, "https://b.example/", m_Server.Url("/p/missing.png"),
                                  m_Server.Url("/p/ok.png"))});
    ASSERT_TRUE(view);
    ASSERT_TRUE(Until([&] { return Items(view).size() == 2u; }));
    const Ref<FrameRecommendLinkItem> shown = Items(view)[0];
    const Ref<FrameRecommendLinkItem> missing = Items(view)[1];
    // Transfers may finish in any order, so the wait covers every outcome: both good sprites, no
    // tries left, and all three failures logged. The missing picture logs an error for each of its
    // two tries, the icon just one.
    ASSERT_TRUE(Until([&] {
        return shown->linkImg->sprite() && missing->sourceIconImg->sprite() &&
               missing->AvailableRequestLinkTextureCount() == 0 &&
               Logged(engine::LogType::Error, "[RecommendLinkItem] Request link texture failed!") == 2 &&
               Logged(engine::LogType::Error, "[RecommendLinkItem] Request source icon texture failed!") == 1;
    }));
    // Gives an unwanted third try time to reach the server; read at once, the hit counts could not
    // show it.
    Step(30);
    // Two pictures and two icons asked for; the missing picture twice in all.
    EXPECT_EQ(m_Server.Hits("/p/missing.png"), 3);
    EXPECT_EQ(m_Server.Hits("/p/ok.png"), 2);
    EXPECT_EQ(Logged(engine::LogType::Warning, "[RecommendLinkItem] Request link texture again"), 1);
    EXPECT_FALSE(missing->linkImg->sprite());
    // An icon's object is active after its picture has loaded and stays inactive after a failure.
    // For the link picture the test looks at the missing sprite instead.
    EXPECT_TRUE(missing->sourceIconImg->sceneObject()->activeSelf());
    EXPECT_FALSE(shown->sourceIconImg->sceneObject()->activeSelf());
    EXPECT_EQ(shown->linkImg->sprite()->texture()->width(), 320);
}

TEST_F(FrameViewRecommendTest, TheOpenTagFollowsTheMRApplicationOnTheHomeFrame) {
    auto frames = std::make_shared<FrameInfoProxy>(nullptr);
    FacadeRefer::FrameFacade()->RegisterProxy(frames);
    // Both links name the same application and differ in type alone, so a tag on the first and
    // none on the second can only come from the type.
    Ref<FrameViewRecommend> view = AddRecommend("rec", {Link("MR", APPType::MRStandalone, "com.example.mr"),
                                                        Link("Web", APPType::WebView, "com.example.mr")});
    ASSERT_TRUE(view);
    ASSERT_TRUE(Until([&] { return Items(view).size() == 2u; }));
    // The items exist before the application is added, so their tags have to react to a later
    // change and not just to the state they were filled in.
    const Ref<engine::SceneObject> mrTag = Items(view)[0]->openMRAppTag;
    const Ref<engine::SceneObject> webTag = Items(view)[1]->openMRAppTag;
    EXPECT_FALSE(mrTag->activeSelf());

    // An installed MR application becomes a shortcut of its own type, not a native one.
    auto entry = std::make_shared<AppInfo>(APPType::MRStandalone, "MR", "com.example.mr", std::vector<std::uint8_t>(), "",
                                           0, 0, "");
    // No frame is stepped between this call and the check: the tag has to change within the call
    // itself, and likewise on removal.
    frames->AddWrapAppInfo(entry);
    EXPECT_TRUE(mrTag->activeSelf());
    EXPECT_FALSE(webTag->activeSelf()) << "a web link never shows the tag";
    frames->RemoveWrapAppInfo(entry);
    EXPECT_FALSE(mrTag->activeSelf());
}

TEST_F(FrameViewRecommendTest, TheModelStandsUnderTheModelRootAsTheFrameGivesItAndGoesWithTheFrame) {
    Ref<FrameViewRecommend> plain = AddRecommend("plain", {Link("A", APPType::WebView, "https://a.example/")}, {0, 0});
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->GltfModel(), nullptr);
    EXPECT_EQ(plain->m_Root3DModel->childCount(), 0);

    // No route serves this address and no wait follows, so the checks below rest on the model and
    // its root being there before any content has loaded.
    Ref<FrameViewRecommend> view =
        AddRecommend("modelled", {Link("A", APPType::WebView, "https://a.example/")}, {2, 0}, m_Server.Url("/m.glb"));
    ASSERT_TRUE(view && view->GltfModel());
    EXPECT_EQ(Logged(engine::LogType::Log, "[FrameViewRecommend] LoadGLTFModel: " + m_Server.Url("/m.glb")), 1);
    const Ref<engine::SceneObject> root = view->GltfModel()->root();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->transform()->parent(), view->m_Root3DModel);
    EXPECT_EQ(root->transform()->localPosition(), engine::Vector3(0.1f, 0.2f, 0.0f));
    EXPECT_EQ(root->transform()->localScale(), engine::Vector3(0.5f, 0.5f, 0.5f));

    // The Ref to the root does not keep the object alive. It turns false once the object is
    // destroyed, which is how the last check sees the model go.
    Mediator->OnFrameInfoRemoved(view->frameInfo());
    Step(2);
    EXPECT_FALSE(root) << "the model goes with its frame";
}

}  // namespace
}  // namespace dirudu
