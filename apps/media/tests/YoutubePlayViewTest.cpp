/*
 * Opens videos in the play view and follows its placement, web address, comment label, tabs,
 * theatre mode and full screen. The first test goes through the main view's grid, while the others
 * create the play view directly at the fixture's anchor. The view lives in a static of
 * YoutubeManager and is reused between videos, so the teardown has to remove it. While m_IsReset
 * is true the view is still being placed, and tests that need the finished state run until it
 * turns false.
 */
#include <gtest/gtest.h>

#include <string>

#include "apps/browser/VODodIvorYoutube.h"
#include "apps/browser/XRWebViewTemplates.h"
#include "apps/media/online/YoutubeItem.h"
#include "apps/media/online/YoutubePlayHistoryScrollView.h"
#include "apps/media/online/YoutubePlayScrollViews.h"
#include "apps/media/online/YoutubePlayView.h"
#include "apps/media/online/YoutubeSearchedItemsHandle.h"
#include "apps/media/online/YoutubeTemplates.h"
#include "apps/media/tests/YoutubeViewFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/buttons/MXTweenButton.h"
#include "ui/views/recycling/ScrollViewOptimizationTool.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::Vector3;

// The play view opened from the main view's grid over the fixture's results.
class YoutubePlayViewTest : public testing::YoutubeViewFixture {
protected:
    void SetUp() override {
        YoutubeViewFixture::SetUp();
        // The play view contains a web view as well as its lists, so both sets of templates have
        // to be registered before it is created.
        XRWebViewTemplates::Register();
        YoutubeTemplates::Register();
    }
    void TearDown() override {
        // The manager's reference outlives a test. The object is destroyed while that reference
        // can still reach it, and then the reference is cleared so the next test starts with a new
        // view.
        if (const Ref<YoutubePlayView>& view = YoutubeManager::YoutubePlayView()) engine::Object::Destroy(view->sceneObject());
        YoutubeManager::YoutubePlayView() = nullptr;
        YoutubeViewFixture::TearDown();
    }
    // The grid binds two items to each row, so an index splits into row index / 2 and column index
    // % 2: index 5 is the second item of row 2. The result is null when that row is not bound at
    // the moment.
    static Ref<YoutubeItem> GridItem(const Ref<YoutubeMainView>& view, int index) {
        for (const Ref<IScrollViewItem>& row : view->m_SearchedItemHandle->m_Tool->DataLink())
            if (row->DataIndex() == index / 2)
                return dynamic_cast<YoutubeSearchedItemRoot*>(row.Get())->m_ItemList[static_cast<std::size_t>(index % 2)];
        return nullptr;
    }
    // The history list may hand back no vector at all, so both null and empty give "". The front
    // entry is the video watched last.
    static std::string FirstInHistory(const Ref<YoutubePlayView>& view) {
        const std::vector<YoutubeSearchItems>* items = view->m_BtnHandle->m_HistoryScrollView->GetYoutubeHistoryItems();
        return items && !items->empty() ? items->front().id.videoId : "";
    }
    static YoutubeVideoRoot Video(const std::string& id, const std::string& comments, const std::string& embedHtml) {
        YoutubeVideoRoot root;
        // The entry has to exist before front() is used, since front() on an empty vector is
        // undefined.
        root.items.emplace_back();
        root.items.front().id = id;
        root.items.front().statistics.commentCount = comments;
        root.items.front().snippet.categoryId = "28";
        root.items.front().player.embedHtml = embedHtml;
        return root;
    }
    std::string Expected(const std::string& id) const { return m_Server.GetBaseUrl() + "/embed/" + id + "?enablejsapi=1&autoplay=1"; }
};

TEST_F(YoutubePlayViewTest, OpeningFromTheMainViewPlacesAnimatesEndsOnHistoryAndIsReused) {
    const Ref<YoutubeMainView> main = Open();
    ASSERT_TRUE(main);
    const Ref<YoutubeItem> first = GridItem(main, 0);
    ASSERT_TRUE(first && first->IsBound());
    // Taken before the click, so the expected place comes from where the main view stood when the
    // video was chosen.
    const Vector3 expected = main->transform()->position() + main->transform()->forward() * YoutubePlayView::kAnchorDistance;
    first->OnClick();
    const Ref<YoutubePlayView> view = YoutubeManager::YoutubePlayView();
    ASSERT_TRUE(view);
    EXPECT_FALSE(main->sceneObject()->activeSelf()) << "the main view hides while a video plays";
    EXPECT_LT(Vector3::Distance(view->transform()->position(), expected), 1e-4f);
    EXPECT_NEAR(view->transform()->localScale().x, YoutubePlayView::kOpenScale, 1e-5f);
    EXPECT_TRUE(view->m_IsReset);
    Quiet();
    ASSERT_TRUE(view->WebView());
    EXPECT_EQ(view->WebView()->GetUrl(), Expected(first->Item().id.videoId))
        << "built from the id, whatever the service's HTML names";
    // The phone's web engine opens the loopback player page, whose title is the video's.
    const std::string title = first->Item().snippet.title;
    // An empty title would match a page that has not loaded yet, and the wait below would prove
    // nothing.
    ASSERT_FALSE(title.empty());
    EXPECT_TRUE(Until([&] { return view->WebView()->GetTitle() == title; })) << view->WebView()->GetTitle();
    // The opening runs from kOpenScale to full size, and m_IsReset turns false when it ends. Scale
    // and tab are checked only after that.
    ASSERT_TRUE(RunUntil([&] { return !view->m_IsReset; }, 900));
    EXPECT_NEAR(view->transform()->localScale().x, 1.0f, 1e-5f);
    EXPECT_TRUE(view->m_BtnHandle->IsHistory());
    EXPECT_FALSE(view->m_BtnHandle->IsSearch() || view->m_BtnHandle->IsRelate());
    EXPECT_EQ(FirstInHistory(view), first->Item().id.videoId);

    // Closed, the main view returns and the play view stays for the next video.
    view->OnBack();
    EXPECT_FALSE(view->sceneObject()->activeSelf());
    EXPECT_TRUE(main->sceneObject()->activeSelf());
    // The reactivated main view gets a moment to bind its grid again before an item is looked up
    // in it.
    Settle(2);
    const Ref<YoutubeItem> second = GridItem(main, 1);
    ASSERT_TRUE(second && second->IsBound());
    second->OnClick();
    EXPECT_EQ(YoutubeManager::YoutubePlayView().Get(), view.Get()) << "one play view, reused";
    EXPECT_TRUE(view->sceneObject()->activeSelf());
    EXPECT_NEAR(view->transform()->localScale().x, YoutubePlayView::kOpenScale, 1e-5f);
    Quiet();
    ASSERT_TRUE(RunUntil([&] { return !view->m_IsReset; }, 900));
    EXPECT_TRUE(view->m_BtnHandle->IsHistory());
    EXPECT_EQ(FirstInHistory(view), second->Item().id.videoId);
    EXPECT_EQ(view->WebView()->GetUrl(), Expected(second->Item().id.videoId));

    // A video of its own lists plays in place: no placement, the tab stays.
    view->m_BtnHandle->OnRelateClick();
    Quiet();
    const Vector3 at = view->transform()->position();
    YoutubeSearchItems other = first->Item();
    view->SetYoutubeVideoItem(other);
    Quiet();
    // A placement started by mistake gets time to move the view before its absence is checked.
    Settle(5);
    EXPECT_FALSE(view->m_IsReset);
    EXPECT_LT(Vector3::Distance(view->transform()->position(), at), 1e-5f);
    EXPECT_TRUE(view->m_BtnHandle->IsRelate());
    // The watch order was first, second, first again, so watching a video once more brings it back
    // to the front.
    EXPECT_EQ(FirstInHistory(view), first->Item().id.videoId);
    EXPECT_EQ(view->WebView()->GetUrl(), Expected(first->Item().id.videoId));
}

TEST_F(YoutubePlayViewTest, CommentCountAndTheEmbedAddress) {
    YoutubeManager::CreateYoutubePlayView(m_Anchor);
    const Ref<YoutubePlayView> view = YoutubeManager::YoutubePlayView();
    ASSERT_TRUE(view);
    struct Case {
        const char* comments;
        const char* label;
        bool shown;
    };
    // A count of 0 still writes its label but hides it. An empty count has no expected label, only
    // a hidden one, so the text is not compared.
    const Case cases[] = {{"12", "12 Comments", true}, {"0", "0 Comments", false}, {"", nullptr, false}};
    int n = 0;
    for (const Case& c : cases) {
        const std::string id = "vid" + std::to_string(n++);
        // The record goes straight into the cache, so the view reads these counts and this HTML
        // without asking the service.
        m_Proxy->YoutubeVideoInfoDic[id] = Video(id, c.comments, "<iframe src=\"//elsewhere.example/steal\"></iframe>");
        view->m_CommentCountText->SetText("before");
        YoutubeSearchItems item;
        item.id.videoId = id;
        view->SetYoutubeVideoItem(item);
        Quiet();
        EXPECT_EQ(view->m_CommentCountText->sceneObject()->activeSelf(), c.shown) << c.comments;
        if (c.label) {
            EXPECT_EQ(view->m_CommentCountText->text(), c.label);
        }
        ASSERT_TRUE(view->WebView());
        EXPECT_EQ(view->WebView()->GetUrl(), Expected(id)) << "the HTML's address is never opened";
    }
    EXPECT_EQ(view->GetCateGoryId(), "28");

    // A record without a player opens nothing: the page stays.
    m_Proxy->YoutubeVideoInfoDic["bare"] = Video("bare", "3", "");
    YoutubeSearchItems bare;
    bare.id.videoId = "bare";
    view->SetYoutubeVideoItem(bare);
    Quiet();
    // The loop numbers its videos from 0, so vid2 is the last one that had a player and its page
    // is the one left open.
    EXPECT_EQ(view->WebView()->GetUrl(), Expected("vid2"));

    EXPECT_EQ(YoutubePlayView::EmbedUrl(""), "");
    // A path segment of ".." would climb out of /embed/, so no address is built for it.
    EXPECT_EQ(YoutubePlayView::EmbedUrl(".."), "");
    // The id has to stay a single path segment. The space becomes %20, the slashes %2F, and ?, =
    // and # become %3F, %3D and %23, so nothing in the id can start a query or a fragment of its
    // own.
    EXPECT_EQ(YoutubePlayView::EmbedUrl("a b/../c?x=1#y"),
              m_Server.GetBaseUrl() + "/embed/a%20b%2F..%2Fc%3Fx%3D1%23y?enablejsapi=1&autoplay=1");
    Phone().Control().SetCompanionSetting(YoutubePlayView::kEmbedDomainSetting, "http://127.0.0.1:9");
    // The changed setting is read at once here, so the next call already builds on the new base
    // address.
    SharedSettings::ForceRead();
    EXPECT_EQ(YoutubePlayView::EmbedUrl("abc"), "http://127.0.0.1:9/embed/abc?enablejsapi=1&autoplay=1");
}

TEST_F(YoutubePlayViewTest, TheatreAndFullScreen) {
    YoutubeManager::CreateYoutubePlayView(m_Anchor);
    const Ref<YoutubePlayView> view = YoutubeManager::YoutubePlayView();
    ASSERT_TRUE(view);
    view->OnTheaterMode();
    EXPECT_NEAR(view->transform()->localScale().x, YoutubePlayView::kTheaterScale, 1e-5f);
    EXPECT_FALSE(view->IsShow());
    EXPECT_FALSE(view->m_SearchAndCommentRoot->activeSelf());
    EXPECT_TRUE(view->m_ExitTheaterModeBtn->sceneObject()->activeSelf());
    view->OnExitTheaterMode();
    EXPECT_NEAR(view->transform()->localScale().x, 1.0f, 1e-5f);
    EXPECT_TRUE(view->m_SearchAndCommentRoot->activeSelf());

    // Over empty space a press toggles the panels; over an item it does not.
    view->OnTriggerDown(true);
    EXPECT_TRUE(view->m_SearchAndCommentRoot->activeSelf());
    view->OnTriggerDown(false);
    EXPECT_FALSE(view->m_SearchAndCommentRoot->activeSelf());
    view->OnTriggerDown(false);
    EXPECT_TRUE(view->m_SearchAndCommentRoot->activeSelf());

    view->OnFullScreen();
    EXPECT_TRUE(view->IsFullScreen());
    view->OnTheaterMode();
    EXPECT_TRUE(view->m_TheaterModeBtn->sceneObject()->activeSelf()) << "theatre is ignored in full screen";
    // The way back starts hidden in full screen and appears only on a press.
    EXPECT_FALSE(view->m_FullScreenBackBtn->sceneObject()->activeSelf());

    // A press only shows the way back; it fades 3 s later.
    view->OnTriggerDown(false);
    EXPECT_TRUE(view->m_FullScreenBackBtn->sceneObject()->activeSelf());
    EXPECT_FLOAT_EQ(view->m_FullBackBtnGroup->alpha(), 1.0f);
    EXPECT_FALSE(view->m_SearchAndCommentRoot->activeSelf()) << "no panel toggling in full screen";
    // The presses come at 0 s and 1.5 s. At 2.5 s the button is still opaque, and at 3.9 s it is
    // gone. Had the second press restarted the 3 s wait, the button would have lasted until at
    // least 4.5 s.
    Seconds(1.5f);
    view->OnTriggerDown(false);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(view->m_FullBackBtnGroup->alpha(), 1.0f);
    Seconds(1.4f);
    EXPECT_FALSE(view->m_FullScreenBackBtn->sceneObject()->activeSelf()) << "faded 3 s after the first press";

    view->OnFullScreenExit();
    EXPECT_FALSE(view->IsFullScreen());
    // Leaving full screen starts a new placement, so the flag is true again here.
    EXPECT_TRUE(view->m_IsReset);
    EXPECT_TRUE(view->m_SearchAndCommentRoot->activeSelf());
}

}  // namespace
}  // namespace dirudu
