/*
 * Checks when the online-video lists ask for another page, what their rows show, and which late or
 * unreadable answers leave the screen as it was. The first fixture puts each list under a
 * world-space canvas; its tests mostly fill the proxy's vectors directly, call Init() to bind
 * rows, and read the rows back through the scroll tool. The second fixture wires a detail panel by
 * hand and serves channel pictures from a local server that can hold one back. Requests that go to
 * the service are waited out with Quiet() before their results are read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "apps/media/online/YoutubeItem.h"
#include "apps/media/online/YoutubePlayScrollViews.h"
#include "apps/media/online/YoutubeTemplates.h"
#include "apps/media/online/YoutubeVideoDetailInfo.h"
#include "apps/media/tests/YoutubeViewFixture.h"
#include "apps/media/tests/support/HeldPictureServer.h"
#include "engine/render/Texture2D.h"
#include "engine/tests/net/NetTestServer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/NewRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/time/DateTime.h"
#include "ui/views/recycling/ScrollViewOptimizationTool.h"

namespace dirudu {
namespace {

using engine::Ref;

YoutubeSearchItems Result(int i) {
    YoutubeSearchItems item;
    item.snippet.title = "Result " + std::to_string(i);
    return item;
}

YoutubeCommentItems Comment(const std::string& text, int likes, const std::string& publishedAt) {
    YoutubeCommentItems item;
    auto& snippet = item.snippet.topLevelComment.snippet;
    snippet.textDisplay = text;
    snippet.authorDisplayName = "Author of " + text;
    snippet.likeCount = likes;
    snippet.publishedAt = publishedAt;
    return item;
}

class YoutubePlayListsTest : public testing::YoutubeViewFixture {
protected:
    // The templates are registered here because the tests call the YoutubeTemplates::Build
    // functions directly, without a main view to set things up first.
    void SetUp() override {
        YoutubeViewFixture::SetUp();
        YoutubeTemplates::Register();
        Ref<engine::RectTransform> canvas = engine::NewRect("Canvas", nullptr, {0, 0}, {800, 1200});
        canvas->sceneObject()->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
        m_Canvas = canvas;
    }
    // CommentInputStr is static and outlives the fixture, so the video id that the paging test
    // puts there would otherwise reach the next test.
    void TearDown() override {
        YoutubeManager::CommentInputStr.clear();
        YoutubeViewFixture::TearDown();
    }
    // A first page of 50 with a next page still to ask for.
    template <class Root, class Item>
    static void FiftyWithMore(std::vector<Item>& items, std::optional<Root>& current, std::map<std::string, bool>& tokens,
                              const std::function<Item(int)>& make) {
        // Callers name Root and Item explicitly: Item cannot be deduced from a lambda or a plain
        // function passed for the std::function parameter, so the call would not compile without
        // them.
        items.clear();
        for (int i = 0; i < 50; ++i) items.push_back(make(i));
        // Assigning a fresh Root drops whatever page an earlier case left behind, so the token is
        // the only member that differs from its default.
        current = Root{};
        current->nextPageToken = "PAGE2";
        // The false marks the token as not asked for yet. With the entry already true, the last
        // row would find nothing to request.
        tokens = {{"PAGE2", false}};
    }
    // Rows are recycled, so a row's place in DataLink() says nothing about the entry it shows; the
    // search goes by DataIndex(). The result is a borrowed pointer, kept alive by the tool, and is
    // null when no row is bound to that index, so callers check it first.
    static IScrollViewItem* Row(const Ref<ScrollViewOptimizationTool>& tool, int index) {
        for (const Ref<IScrollViewItem>& row : tool->DataLink())
            if (row->DataIndex() == index) return row.Get();
        return nullptr;
    }

    Ref<engine::Transform> m_Canvas;
};

TEST_F(YoutubePlayListsTest, WithFiftyEntriesOnlyTheLastOneAsksForTheNextPage) {
    // Build and fill are stored as functions so that each list is made inside the loop, after the
    // shared search settings are in place. The request member is the piece of the address that
    // only this list's next page should produce.
    struct Case {
        const char* list;
        std::function<Ref<YoutubePlayListScrollView>()> build;
        std::function<void()> fill;
        std::string request;
    };
    const Case cases[] = {
        {"related", [&] { return Ref<YoutubePlayListScrollView>(YoutubeTemplates::BuildRelateList(m_Canvas, {0, 0}, {640, 1000}).Get()); },
         [&] {
             FiftyWithMore<YoutubeSearchRoot, YoutubeSearchItems>(m_Proxy->YoutubeSearchItems, m_Proxy->CurrentYoutubeSearchRoot,
                                                                  m_Proxy->YoutubeSearchNextPageDic, Result);
         },
         "videoCategoryId=19&pageToken=PAGE2"},
        {"search", [&] { return Ref<YoutubePlayListScrollView>(YoutubeTemplates::BuildSearchList(m_Canvas, {0, 0}, {640, 1000}).Get()); },
         [&] {
             FiftyWithMore<YoutubeSearchRoot, YoutubeSearchItems>(m_Proxy->YoutubePlaySearchItems, m_Proxy->CurrentYoutubePlaySearchRoot,
                                                                  m_Proxy->YoutubePlaySearchNextPageDic, Result);
         },
         "q=garden&pageToken=PAGE2"},
        {"comments", [&] { return Ref<YoutubePlayListScrollView>(YoutubeTemplates::BuildCommentList(m_Canvas, {0, 0}, {640, 1000}).Get()); },
         [&] {
             FiftyWithMore<YoutubeCommentRoot, YoutubeCommentItems>(
                 m_Proxy->YoutubeCommentItems, m_Proxy->CurrentYoutubeCommentRoot, m_Proxy->YoutubeCommentNextPageDic,
                 [](int i) { return Comment("c" + std::to_string(i), i, "2026-01-10T08:00:00Z"); });
         },
         "pageToken=PAGE2&videoId=dirVid0001"},
    };
    // The flag picks the query parameter. With true the input goes out as a category, giving
    // videoCategoryId=19; with false it goes out as search text, giving q=garden. The comment list
    // takes its video id from CommentInputStr.
    YoutubeManager::IsSearchInputId = true;
    YoutubeManager::SearchInputStr = "19";
    YoutubeManager::IsPlaySearchInputId = false;
    YoutubeManager::PlaySearchInputStr = "garden";
    YoutubeManager::CommentInputStr = "dirVid0001";
    for (const Case& c : cases) {
        // The proxy is filled before the list is built and initialised, because Init() takes its
        // row count from the items present at that moment.
        c.fill();
        const Ref<YoutubePlayListScrollView> list = c.build();
        list->Init();
        // Anything Init() itself set off is waited out here, so the pending count checked below
        // comes from the ShowInfo() calls alone.
        Quiet();
        EXPECT_EQ(list->m_Tool->TotalCount(), 50) << c.list;
        IScrollViewItem* row = Row(list->m_Tool, 0);
        ASSERT_TRUE(row) << c.list;
        // One row is bound to each index in turn, which stands in for scrolling through the list.
        // With 50 entries the last index is 49, so the loop stops at 48.
        for (int index = 0; index < 49; ++index) list->ShowInfo(*row, index);
        EXPECT_EQ(m_Proxy->PendingRequestCount(), 0) << c.list << ": entries 0 to 48 ask nothing";
        EXPECT_EQ(Logged(c.request), 0) << c.list;
        // Binding index 49 takes the pending count from 0 to 1. The count is read before Quiet(),
        // while the request is still open.
        list->ShowInfo(*row, 49);
        EXPECT_EQ(m_Proxy->PendingRequestCount(), 1) << c.list << ": the last entry asks for the next page";
        EXPECT_EQ(Logged(c.request), 1) << c.list;
        Quiet();
        EXPECT_TRUE(row->sceneObject()->activeSelf()) << c.list;
        list->ShowInfo(*row, 50);
        EXPECT_FALSE(row->sceneObject()->activeSelf()) << c.list << ": past the end";
    }
}

TEST_F(YoutubePlayListsTest, InitAfterScrollingShowsTheTopAndAnEmptyListHidesItsRows) {
    m_Proxy->YoutubePlaySearchItems.clear();
    for (int i = 0; i < 20; ++i) m_Proxy->YoutubePlaySearchItems.push_back(Result(i));
    const Ref<YoutubePlaySearchScrollView> list = YoutubeTemplates::BuildSearchList(m_Canvas, {0, 0}, {640, 1000});
    list->Init();
    // Moving the content to y = 800 plays the part of a user's scroll. The second Init() has to
    // bring it back to 0, or a new set of results would open part way down.
    list->m_RectTran->SetAnchoredPosition({0, 800});
    list->Init();
    EXPECT_FLOAT_EQ(list->m_RectTran->anchoredPosition().y, 0);
    // Row() hands back the general row interface; the cast reaches the concrete row and its items.
    // A row of another type gives null, which the assertion stops before it is used.
    auto* first = dynamic_cast<YoutubePlaySearchItemRoot*>(Row(list->m_Tool, 0));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->m_ItemList.front()->Item().snippet.title, "Result 0");
    EXPECT_TRUE(first->m_ItemList.front()->IsPlayView);

    // Clearing the proxy does not rebind rows by itself, so Init() has to follow. The rows stay in
    // DataLink() and are only deactivated, which leaves them there for the next results.
    m_Proxy->ClearYoutubePlaySearchItems();
    list->Init();
    for (const Ref<IScrollViewItem>& row : list->m_Tool->DataLink()) EXPECT_FALSE(row->sceneObject()->activeSelf());
}

TEST_F(YoutubePlayListsTest, ACommentShowsItsAuthorItsLocalTimeItsLikesAndNoDislikes) {
    // The first time is a full UTC timestamp, the second a bare date. The second is what drives
    // the failing half of this test.
    m_Proxy->YoutubeCommentItems = {Comment("first", 0, "2026-01-10T08:00:00Z"), Comment("second", 12, "2026-01-10")};
    const Ref<YoutubeCommentScrollView> list = YoutubeTemplates::BuildCommentList(m_Canvas, {0, 0}, {640, 1000});
    list->Init();
    auto* first = dynamic_cast<YoutubeCommentItemRoot*>(Row(list->m_Tool, 0));
    auto* second = dynamic_cast<YoutubeCommentItemRoot*>(Row(list->m_Tool, 1));
    ASSERT_TRUE(first && second);
    const Ref<YoutubeCommentItem> comment = first->m_ItemList.front();
    EXPECT_EQ(comment->m_Title->text(), "Author of first");
    EXPECT_EQ(comment->m_ContentText->text(), "first");
    EXPECT_EQ(comment->m_UpText->text(), "0");
    EXPECT_EQ(comment->m_DownText->text(), "0");
    // The expected text is converted with ToLocalTime() as well, so the check holds in whatever
    // zone the test runs. In a zone one hour ahead, 08:00 UTC is shown as 09:00.
    EXPECT_EQ(comment->m_PublishTimeText->text(), DateTime(2026, 1, 10, 8, 0, 0, 0, DateTimeKind::Utc).ToLocalTime().ToString());
    // A time that does not read stops the texts after the author's name.
    const Ref<YoutubeCommentItem> broken = second->m_ItemList.front();
    EXPECT_EQ(broken->m_Title->text(), "Author of second");
    EXPECT_EQ(broken->m_ContentText->text(), "");
    EXPECT_EQ(Logged("[YoutubeCommentItem] SetCommentItemInfo ... Error"), 1);
    // Two comments fill indices 0 and 1. For index 2 either no row at all or an inactive one is
    // right, and the first half of the condition keeps a null row from being dereferenced.
    EXPECT_FALSE(Row(list->m_Tool, 2) && Row(list->m_Tool, 2)->sceneObject()->activeSelf());

    // The fixture's comments, as the service pages them.
    m_Proxy->ClearYoutubeCommentItems();
    // Init() runs inside the callback, once the answer has filled the list. The pointer taken
    // earlier still serves afterwards because the same row object is bound to index 0 again.
    m_Proxy->GetYoutubuComment("dirVid0001", [&] { list->Init(); });
    Quiet();
    EXPECT_EQ(first->m_ItemList.front()->m_ContentText->text(), "Comment 1 on dirVid0001");
}

}  // namespace
}  // namespace dirudu

namespace dirudu {
namespace {

// The detail panel over the fixture's videos and channels, channel pictures on 127.0.0.1.
class YoutubeVideoDetailInfoTest : public testing::YoutubeViewFixture {
protected:
    void SetUp() override {
        YoutubeViewFixture::SetUp();
        // The path given here is answered at once. Another path, such as /slow.png, waits until
        // Release() is called.
        m_Pictures.emplace("/fast.png");
        Ref<engine::RectTransform> panel = engine::NewRect("Detail", nullptr, {0, 0}, {800, 300});
        panel->sceneObject()->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
        m_Panel = panel->sceneObject()->AddComponent<YoutubeVideoDetailInfo>();
        // The component is added bare, without a template, so its references have to be set by
        // hand before a video is given to it. Going through the addresses of the members lets one
        // loop create and assign the texts.
        for (Ref<engine::Text>* text : {&m_Panel->m_VideoName, &m_Panel->m_VideoInfo, &m_Panel->m_UpText, &m_Panel->m_DownText,
                                        &m_Panel->m_BloggerName, &m_Panel->m_Subscribers})
            *text = engine::NewRect("Text", panel, {0, 0}, {400, 40})->sceneObject()->AddComponent<engine::Text>();
        m_Panel->m_HeadIcon = engine::NewRect("Head", panel, {0, 0}, {80, 80})->sceneObject()->AddComponent<engine::RawImage>();
    }
    void TearDown() override {
        m_Pictures.reset();
        YoutubeViewFixture::TearDown();
    }
    static YoutubeSearchItems Video(const std::string& id, const std::string& channel) {
        YoutubeSearchItems item;
        item.id.videoId = id;
        item.snippet.channelId = channel;
        return item;
    }
    // The width serves as the picture's identity: 0 means none is shown, and 8 is the width of the
    // picture at /fast.png.
    int Shown() const {
        const Ref<engine::Texture>& texture = m_Panel->m_HeadIcon->texture();
        return texture ? texture->width() : 0;
    }

    Ref<YoutubeVideoDetailInfo> m_Panel;
    std::optional<testing::HeldPictureServer> m_Pictures;
};

TEST_F(YoutubeVideoDetailInfoTest, TheVideosAndTheChannelsTextsAndWhatAFailureKeeps) {
    m_Panel->SetYoutubeSearchItem(Video("dirVid0001", "UCdirudu01"));
    Quiet();
    EXPECT_EQ(m_Panel->m_VideoName->text(), "Orbit of the Moons");
    EXPECT_EQ(m_Panel->m_VideoInfo->text(), "7000 views. Premiered 2026-01-10");
    EXPECT_EQ(m_Panel->m_UpText->text(), "50");
    EXPECT_EQ(m_Panel->m_DownText->text(), "0");
    EXPECT_EQ(m_Panel->m_BloggerName->text(), "Dirudu Space");
    EXPECT_EQ(m_Panel->m_Subscribers->text(), "4.2K subscribers");

    // The owner hides the counts: the title and the views line change, the likes keep theirs.
    m_Panel->SetYoutubeSearchItem(Video("dirVid0003", "UCdirudu01"));
    Quiet();
    // The title is kept because the last step has to show that a date which cannot be read leaves
    // even the name as it was.
    const std::string title = m_Panel->m_VideoName->text();
    EXPECT_NE(title, "Orbit of the Moons");
    // The 50 belongs to dirVid0001. The missing like count stops the update before this label is
    // written.
    EXPECT_EQ(m_Panel->m_UpText->text(), "50");
    EXPECT_EQ(m_Panel->m_DownText->text(), "0");
    // The log is counted from the start of the test, so this first failure gives 1 and the one at
    // the end gives 2.
    EXPECT_EQ(Logged("[YoutubeVideoDetailInfo] GetVideoInfo is Error!"), 1);

    // A date without its time sets no text at all.
    m_Proxy->GetYoutubeVideoInfo("dirVid0002", {});
    Quiet();
    m_Proxy->YoutubeVideoInfoDic.at("dirVid0002").items.front().snippet.publishedAt = "2026-02-11";
    m_Panel->SetYoutubeSearchItem(Video("dirVid0002", "UCdirudu01"));
    EXPECT_EQ(m_Panel->m_VideoName->text(), title);
    EXPECT_EQ(Logged("[YoutubeVideoDetailInfo] GetVideoInfo is Error!"), 2);
}

TEST_F(YoutubeVideoDetailInfoTest, ALateChannelPictureForAnEarlierVideoIsDropped) {
    // Both channel records are cached before their picture addresses are replaced. Otherwise the
    // panel would fetch them itself and use the addresses from the service.
    for (const char* id : {"UCdirudu01", "UCdirudu02"}) m_Proxy->GetBloggerInfo(id, {});
    Quiet();
    m_Proxy->BloggerInfoDic.at("UCdirudu01").items.front().snippet.thumbnails.medium.url = m_Pictures->Url("/slow.png");
    m_Proxy->BloggerInfoDic.at("UCdirudu02").items.front().snippet.thumbnails.medium.url = m_Pictures->Url("/fast.png");
    m_Panel->SetYoutubeSearchItem(Video("dirVid0001", "UCdirudu01"));
    // This gives the first picture's request time to leave. If the second video came at once,
    // there might be no late answer to drop.
    Settle(2);
    m_Panel->SetYoutubeSearchItem(Video("dirVid0003", "UCdirudu02"));
    // The second picture has to arrive while the first is still held, which fixes the order: newer
    // picture first, older one last.
    ASSERT_TRUE(RunUntil([&] { return Shown() == 8; }, 600));
    m_Pictures->Release();
    // After the release the old picture needs time to arrive; checking at once would pass even if
    // it were about to replace the new one.
    Settle(30);
    EXPECT_EQ(Shown(), 8) << "the earlier channel's picture came too late to be shown";
    EXPECT_EQ(m_Panel->CurrentHeadUrl(), m_Pictures->Url("/fast.png"));
}

}  // namespace
}  // namespace dirudu
