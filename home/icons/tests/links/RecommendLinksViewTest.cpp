/*
 * Runs the recommended links group on a host stepped frame by frame and checks when it asks for
 * links, how it builds its pages, when the child links show and what its clicks send. A scripted
 * probe decides whether the network answers, IconNotices records the requests and jumps that reach
 * the icon facade, and a loopback server delivers the pictures. Make builds and loads the group,
 * after which a test can hand links to FillData and step on. The look changes when Aim moves the
 * group, not the pointer.
 */
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <DiruduSourceDir.h>
#include "engine/app/LogType.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/tests/net/NetTestServer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/events/CallbackUtil.h"
#include "framework/events/EventCenter.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/net/RecommendLinkNetworkStateTip.h"
#include "framework/net/ServicesHostProbe.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "home/icons/links/RecommendChildLinkItem.h"
#include "home/icons/links/RecommendChildLinksView.h"
#include "home/icons/links/RecommendLinkInfo.h"
#include "home/icons/links/RecommendLinkItem.h"
#include "home/icons/links/RecommendLinkMediator.h"
#include "home/icons/links/RecommendLinksDisplayView.h"
#include "home/icons/links/RecommendLinksGroupEntity.h"
#include "home/icons/links/RecommendLinksTemplates.h"
#include "mvc/Facade.h"
#include "mvc/Mediator.h"
#include "mvc/Notification.h"
#include "sdk/input/tests/support/ScriptedPointer.h"
#include "ui/views/paging/InfiniteScrollPageView.h"

namespace dirudu {
namespace {

using engine::Ref;
using LinkList = RecommendLinksDisplayView::LinkList;

// Durations become frame counts by dividing by this step and cutting off the fraction, so 0.8 s is
// about 48 frames. The cut can lose a frame, which the 2 added to several counts makes up for.
constexpr float kFrame = 1.0f / 60.0f;

// A reachability probe that is answered at once, or never.
class ScriptedProbe : public INetworkProbe {
public:
    explicit ScriptedProbe(bool reachable) : m_Reachable(reachable) {}
    // Each ping has its final answer from the start: a true one is done at the first look, a false
    // one stays undone, so whoever waits on it has to give up by itself.
    std::unique_ptr<INetworkPing> BeginPing() override { return std::make_unique<Ping>(m_Reachable); }

private:
    struct Ping : INetworkPing {
        explicit Ping(bool done) : m_Done(done) {}
        bool isDone() const override { return m_Done; }
        bool m_Done;
    };
    bool m_Reachable;
};

// What the icon facade is told: link requests and jumps.
class IconNotices : public mvc::Mediator {
public:
    IconNotices() : mvc::Mediator("IconNotices") {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {RecommendLinkMediator::EVENT_REQUEST_RECOMMEND_LINKS, RecommendLinkMediator::EVENT_RECOMMEND_JUMP_MESSAGE_EXCUTE};
    }
    void HandleNotification(const mvc::Notification& notification) override {
        if (notification.Name() == RecommendLinkMediator::EVENT_REQUEST_RECOMMEND_LINKS) ++Requests;
        // The message is copied, so later changes to the sender's object leave the record alone. A
        // body of this type must hold a message, as the pointer is followed directly.
        if (const auto* jump = notification.BodyAs<std::shared_ptr<RecommendJumpMessage>>()) Jumps.push_back(**jump);
    }
    int Requests = 0;
    std::vector<RecommendJumpMessage> Jumps;
};

std::shared_ptr<RecommendLinkInfo> Link(const std::string& title, const std::string& type, const std::string& unionLink,
                                        std::vector<std::string> children = {}, const std::string& picture = {}) {
    auto link = std::make_shared<RecommendLinkInfo>();
    link->title = title;
    link->linkTextureUrl = picture;
    link->jumpMessage.type = type;
    link->jumpMessage.unionLink = unionLink;
    link->jumpMessage.groupCode = "home_links";
    // Without children the list stays absent rather than empty. With them, each child becomes a
    // web link whose address is made from its title, so a test can tell from a recorded jump which
    // child sent it.
    if (!children.empty()) {
        link->childLinkList.emplace();
        for (const std::string& child : children) {
            auto info = std::make_shared<RecommendChildLinkInfo>();
            info->parentInfo = link;
            info->title = child;
            info->jumpMessage.type = "web";
            info->jumpMessage.unionLink = "https://" + child + ".example/";
            link->childLinkList->push_back(info);
        }
    }
    return link;
}

// The links' group from its template on a running host, with the laser along +z from the origin:
// Aim puts the panel (or the child list under it) 2 m ahead of it, or aside. The network answers
// unless a test says otherwise; pictures are served on loopback, "/p/missing.png" answering 404.
class RecommendLinksViewTest : public testing::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        Start(false);
        CallbackUtil::Init();
        Pointer = std::make_unique<testing::ScriptedPointer>();
        RecommendLinksTemplates::Register();
        ServicesHostProbe::SetDefault(std::make_shared<ScriptedProbe>(true));
        Notices = std::make_shared<IconNotices>();
        FacadeRefer::IconFacade()->RegisterMediator(Notices);
        m_Server.server().Get("/p/ok.png", [](const httplib::Request&, httplib::Response& response) {
            std::ifstream in(std::filesystem::path(DIRUDU_SOURCE_DIR) / "data/services/links/pictures/web.png", std::ios::binary);
            response.set_content(std::string(std::istreambuf_iterator<char>(in), {}), "image/png");
        });
        m_Server.server().Get("/p/missing.png", [](const httplib::Request&, httplib::Response& response) { response.status = 404; });
        m_Server.Start();
    }
    void TearDown() override {
        Notices.reset();
        // Cores are found by name and outlive a test, so both are removed lest the next test meet
        // this one's mediators and proxies. The check covers a test in which a core was not made.
        for (const char* core : {"IconModule", "FrameModule"})
            if (mvc::Facade::HasCore(core)) mvc::Facade::RemoveCore(core);
        ServicesHostProbe::SetDefault(nullptr);
        Pointer.reset();
        m_Server.Stop();
        SettingsFixture::TearDown();
    }

    // The group with its display view loaded, aimed aside.
    void Make() {
        // A failed ASSERT here leaves Make but not the test that called it, so View and Children
        // may be unset afterwards.
        Ref<engine::SceneObject> copy = engine::Templates::Instantiate(RecommendLinksTemplates::GROUP_ENTITY_COMMON);
        ASSERT_TRUE(copy);
        Group = copy->GetComponent<RecommendLinksGroupEntity>();
        ASSERT_TRUE(Group && Group->recommendLinksDisplayView);
        View = Group->recommendLinksDisplayView;
        Children = View->childLinksView;
        ASSERT_TRUE(Children);
        // The pages turn only when a test turns them, however long its downloads take.
        View->scrollPageView->autoNextPage = false;
        Aim(Target::Aside);
        // A moment after start, as in a run: a request at time 0 would count as none.
        Step(2);
        // Called by hand once the probe, the mediator and the clock are ready, because the request
        // for links follows from it.
        View->OnLoad();
        Step(1);
    }
    enum class Target { Aside, Panel, ChildList };
    void Aim(Target target) {
        // The child list's middle lies this far under the panel's.
        const float childList = (RecommendLinksTemplates::DISPLAY_HEIGHT * 0.5f + 8.0f +
                                 RecommendLinksTemplates::CHILD_ITEM_HEIGHT * 1.5f) /
                                1000.0f;
        // Template sizes are in thousandths of a metre. For the child list the group is raised by
        // the distance between the two middles, which brings the list to the height of the laser;
        // aside moves the whole group 5 m along x.
        const float y = target == Target::ChildList ? -childList : 0.0f;
        Group->transform()->SetPosition(engine::Vector3(target == Target::Aside ? 5.0f : 0.0f, -y, 2.0f));
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) Host().Step(kFrame);
    }
    bool Until(const std::function<bool()>& done) { return engine::nettest::RunFramesUntil(Host(), done); }
    // The child items that show.
    std::vector<std::string> ShownChildren() const {
        // An item's own active flag is read, not whether its root shows, so the titles of the
        // current page are listed even while the child list is hidden. Spare items are switched
        // off and left out.
        std::vector<std::string> titles;
        for (const Ref<RecommendChildLinkItem>& item : Children->Items())
            if (item && item->sceneObject()->activeSelf()) titles.push_back(item->titleTMPTxt->text());
        return titles;
    }
    bool Tip(bool connecting) const {
        const Ref<engine::SceneObject>& mark =
            connecting ? View->networkStateTip->connectingMark : View->networkStateTip->notConnectedMark;
        return mark->activeSelf();
    }

    std::unique_ptr<testing::ScriptedPointer> Pointer;
    std::shared_ptr<IconNotices> Notices;
    engine::nettest::TestServer m_Server;
    Ref<RecommendLinksGroupEntity> Group;
    Ref<RecommendLinksDisplayView> View;
    Ref<RecommendChildLinksView> Children;
};

TEST_F(RecommendLinksViewTest, TheGroupIsAsWideAsItsPanelWithTheGapAndStartsFarAbove) {
    engine::Templates::Register("Test/LinksGroup", [] {
        Ref<engine::SceneObject> root = engine::SceneObject::Create("LinksGroup");
        Ref<RecommendLinksGroupEntity> entity = root->AddComponent<RecommendLinksGroupEntity>();
        Ref<engine::SceneObject> panel = engine::SceneObject::Create("Display", root->transform());
        panel->AddComponent<engine::RectTransform>()->SetSizeDelta({800.0f, 600.0f});
        entity->recommendLinksDisplayView = panel->AddComponent<RecommendLinksDisplayView>();
        return root;
    });
    Ref<engine::SceneObject> copy = engine::Templates::Instantiate("Test/LinksGroup");
    Ref<RecommendLinksGroupEntity> entity = copy->GetComponent<RecommendLinksGroupEntity>();
    EXPECT_FLOAT_EQ(entity->Width(), 0.855f);
    EXPECT_FLOAT_EQ(entity->Height(), 0.6f);
    EXPECT_FLOAT_EQ(entity->transform()->position().y, RecommendLinksGroupEntity::FAR_HEIGHT);
}

// Connected: one request at once, the tip clears 3.5 s later, and a second request within 20 s
// of unscaled time is not sent; not connected: the tip says so and nothing is asked.
TEST_F(RecommendLinksViewTest, TheViewAsksOnceTheNetworkAnswersAndNotAgainWithin20Seconds) {
    Make();
    ASSERT_TRUE(Until([&] { return Notices->Requests == 1; }));
    EXPECT_EQ(Log().Count(engine::LogType::Log, "[RecommendLinksDisplayView] Inited"), 1);
    EXPECT_TRUE(Tip(true));
    Step(static_cast<int>(RecommendLinksDisplayView::CONNECTED_TIP_DELAY / kFrame) + 2);
    EXPECT_FALSE(Tip(true));
    EXPECT_FALSE(Tip(false));
    View->RequestRecommendLinks();
    EXPECT_EQ(Notices->Requests, 1) << "within 20 s";
    // More than 3.5 s have already passed since the first request, so a further 20 s goes beyond
    // the limit whatever the rounding.
    Step(static_cast<int>(RecommendLinksDisplayView::MIN_REQUEST_INTERVAL / kFrame));
    View->RequestRecommendLinks();
    EXPECT_EQ(Notices->Requests, 2);
}

TEST_F(RecommendLinksViewTest, WithoutNetworkTheTipSaysSoAndNothingIsAsked) {
    ServicesHostProbe::SetDefault(std::make_shared<ScriptedProbe>(false));
    Make();
    // The ping stays undone, so the mark has to come from a wait that runs out, and 3 s, about 180
    // frames, must be enough for it.
    Step(static_cast<int>(3.0f / kFrame));
    EXPECT_TRUE(Tip(false));
    EXPECT_FALSE(Tip(true));
    EXPECT_EQ(Notices->Requests, 0);
}

// Before its load nothing is taken; an empty list leaves it waiting; the first list builds one
// page per link half a second apart and later lists change nothing; turning the pages fills the
// child list with the page's children, none for a page without.
TEST_F(RecommendLinksViewTest, TheFirstListBuildsItsPagesOneByOneAndTheirChildLinksFollowThePage) {
    // A group that is made but not loaded: FillData must log an error and drop the list. Make then
    // builds a second, separate group, which this early link does not reach.
    Ref<engine::SceneObject> copy = engine::Templates::Instantiate(RecommendLinksTemplates::GROUP_ENTITY_COMMON);
    copy->GetComponent<RecommendLinksGroupEntity>()->recommendLinksDisplayView->FillData(LinkList{Link("Early", "web", "https://e/")});
    EXPECT_EQ(Log().Count(engine::LogType::Error, "[RecommendLinksDisplayView] View not inited !"), 1);
    Make();
    // Neither an empty nor an absent list counts as the first one, so the view still accepts the
    // real list below.
    View->FillData(LinkList{});
    View->FillData(std::nullopt);
    EXPECT_FALSE(View->DataFilled());
    EXPECT_TRUE(Tip(true)) << "the tip is as it was";

    const LinkList links = {Link("Planets", "APP-3D", "com.mr.planets", {"Moon", "Mars"}), Link("Web", "web", "https://w.example/"),
                            Link("Photos", "MR-Widget", "miniApp_photos", {"Album"})};
    View->FillData(links);
    ASSERT_TRUE(View->DataFilled());
    EXPECT_FALSE(View->networkStateTip->sceneObject()->activeSelf());
    EXPECT_EQ(View->scrollPageView->TotalPageCount(), 3);
    EXPECT_EQ(View->AllLinkItems().size(), 1u);
    // Frames to step and pages expected then. Pages are due at 0, 0.5 and 1 s, or frames 0, 30 and
    // 60; the checks come at frames 25, 31, 61 and 121, so each new page is seen soon after it is
    // due and no fourth one follows.
    const std::vector<std::pair<int, std::size_t>> timeline = {{25, 1}, {6, 2}, {30, 3}, {60, 3}};
    for (const auto& [frames, pages] : timeline) {
        Step(frames);
        EXPECT_EQ(View->AllLinkItems().size(), pages) << "after " << frames << " more frames";
    }
    for (std::size_t i = 0; i < links.size(); ++i) EXPECT_EQ(View->AllLinkItems()[i]->CurrentLink(), links[i]);
    View->FillData(LinkList{Link("Later", "web", "https://l/")});
    EXPECT_EQ(View->RecommendLinkInfos(), links);

    EXPECT_EQ(ShownChildren(), (std::vector<std::string>{"Moon", "Mars"}));
    View->scrollPageView->TurnToNextPage();
    ASSERT_TRUE(Until([&] { return View->scrollPageView->CurrentPageIndex() == 1; }));
    EXPECT_TRUE(ShownChildren().empty());
    View->scrollPageView->TurnToNextPage();
    ASSERT_TRUE(Until([&] { return View->scrollPageView->CurrentPageIndex() == 2; }));
    // Planets filled two items, so a page with a single child also shows that the item left over
    // is switched off.
    EXPECT_EQ(ShownChildren(), std::vector<std::string>{"Album"});
}

// Looked at, the panel shows its child links, fading in at twice the fade's speed; the look gone,
// they stay 0.8 s, fade out over 0.8 s and their root goes off under 0.003. A look at the list
// itself keeps it, and either look stops the pages' controller scrolling.
TEST_F(RecommendLinksViewTest, ChildLinksShowWhileLookedAtAndFadeOutAfterTheLookLeaves) {
    Make();
    View->FillData(LinkList{Link("Planets", "APP-3D", "com.mr.planets", {"Moon"})});
    Step(2);
    EXPECT_FALSE(Children->root->activeSelf());
    EXPECT_FALSE(View->DisableControllerScroll());
    Aim(Target::Panel);
    Step(2);
    EXPECT_TRUE(Children->root->activeSelf());
    EXPECT_TRUE(View->DisableControllerScroll());
    // Fading in takes half of fadeDuration, 0.4 s or about 24 frames, with 2 more for rounding.
    Step(static_cast<int>(Children->fadeDuration * 0.5f / kFrame) + 2);
    EXPECT_FLOAT_EQ(Children->viewCanvasGroup->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Children->rootCanvasGroup->alpha(), 1.0f) << "a resting page";

    Aim(Target::ChildList);
    // Half a second lies within the 0.8 s hold, so it is IsFocusing and the blocked scrolling that
    // tell the list itself now has the look.
    Step(30);
    EXPECT_TRUE(Children->IsFocusing());
    EXPECT_TRUE(View->DisableControllerScroll());
    EXPECT_FLOAT_EQ(Children->viewCanvasGroup->alpha(), 1.0f);

    Aim(Target::Aside);
    // About 44 of the 48 frames of the hold, so the links are still fully shown. The next 12 end
    // near frame 56, 8 into the fade: 1 - 8/48 is about 0.83, between the bounds of 0.5 and 1.
    Step(static_cast<int>(Children->keepDisplayDuration / kFrame) - 4);
    // Scrolling is free again as soon as the look leaves, although the links still show.
    EXPECT_FALSE(View->DisableControllerScroll());
    EXPECT_FLOAT_EQ(Children->viewCanvasGroup->alpha(), 1.0f) << "kept for 0.8 s";
    Step(12);
    const float fading = Children->viewCanvasGroup->alpha();
    EXPECT_LT(fading, 1.0f);
    EXPECT_GT(fading, 0.5f);
    EXPECT_TRUE(Children->root->activeSelf());
    // A whole fade is longer than what remains of this one, so the alpha gets below the 0.003 at
    // which the root is switched off.
    Step(static_cast<int>(Children->fadeDuration / kFrame) + 2);
    EXPECT_LT(Children->viewCanvasGroup->alpha(), 0.003f);
    EXPECT_FALSE(Children->root->activeSelf());
}

// A page's click sends its jump, a child's click the child's; a picture that fails is asked once
// more; the open tag shows for an installed MR application and follows its install.
TEST_F(RecommendLinksViewTest, PagesAndChildLinksSendTheirJumpsRetryAPictureOnceAndTagInstalledApps) {
    auto apps = std::make_shared<AppInfoProxy>();
    FacadeRefer::FrameFacade()->RegisterProxy(apps);
    Make();
    const LinkList links = {Link("Planets", "APP-3D", "com.mr.planets", {"Moon"}, m_Server.Url("/p/missing.png")),
                            Link("Web", "web", "https://w.example/", {}, m_Server.Url("/p/ok.png"))};
    View->FillData(links);
    // 40 frames are about 0.67 s, past the 0.5 s at which the second page is built.
    Step(40);
    ASSERT_EQ(View->AllLinkItems().size(), 2u);
    const Ref<RecommendLinkItem> planets = View->AllLinkItems()[0];
    const Ref<RecommendLinkItem> web = View->AllLinkItems()[1];

    // The two failures are the first request and its one retry. The five frames after them give a
    // third attempt the chance to show itself, and the server's own count confirms that there were
    // two.
    ASSERT_TRUE(Until([&] { return Log().Count(engine::LogType::Error, "[RecommendLinkItem] Request link texture failed!") == 2; }));
    Step(5);
    EXPECT_EQ(Log().Count(engine::LogType::Error, "[RecommendLinkItem] Request link texture failed!"), 2);
    EXPECT_EQ(Log().Count(engine::LogType::Warning, "[RecommendLinkItem] Request link texture again"), 1);
    EXPECT_EQ(m_Server.Hits("/p/missing.png"), 2);
    EXPECT_EQ(planets->AvailableRequestLinkTextureCount(), 0);
    ASSERT_TRUE(Until([&] { return web->linkImg->sprite() != nullptr; }));

    // The click handlers are called directly, without the laser. The first page is current, so
    // item 0 of the child list is Moon.
    planets->OnLinkButtonClick();
    Children->Items()[0]->OnLinkButtonClick();
    ASSERT_EQ(Notices->Jumps.size(), 2u);
    EXPECT_EQ(Notices->Jumps[0].unionLink, "com.mr.planets");
    EXPECT_EQ(Notices->Jumps[0].groupCode, "home_links");
    EXPECT_EQ(Notices->Jumps[1].unionLink, "https://Moon.example/");

    EXPECT_FALSE(planets->openMRAppTag->activeSelf());
    EXPECT_FALSE(web->openMRAppTag->activeSelf());
    // The app joins the list and the event naming its package is sent by hand. The page has to
    // match that package against its own link, which is why Planets gets the tag and the web page
    // does not.
    apps->Add(std::make_shared<AppInfo>(APPType::MRStandalone, "Planets", "com.mr.planets", std::vector<std::uint8_t>(), "", 0, 0, ""),
              false);
    EventCenter::Instance()->DispatchEvent(AppInfoProxy::Event_AppInfoProxy_OnNewAppInstalled, {}, std::string("com.mr.planets"));
    EXPECT_TRUE(planets->openMRAppTag->activeSelf());
    EXPECT_FALSE(web->openMRAppTag->activeSelf()) << "a web link has no tag";
}

}  // namespace
}  // namespace dirudu
