/*
 * Checks the count and time texts of the hover panel, the rule for asking for the next page, and
 * the items of the search grid. The plain cases call static helpers directly. The fixture cases
 * fill the proxy's video cache, open the view and drive single items through OnHover, OnOut and
 * SetYoutubeSearchItem. Answers arrive later than the calls that ask for them, so what a check
 * proves depends on the Quiet, Settle, Seconds or RunUntil that stands before it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "apps/media/online/YoutubeHoverHandleRoot.h"
#include "apps/media/online/YoutubeItem.h"
#include "apps/media/online/YoutubeItemTweenHandle.h"
#include "apps/media/online/YoutubeSearchedItemsHandle.h"
#include "apps/media/tests/YoutubeViewFixture.h"
#include "apps/media/tests/support/HeldPictureServer.h"
#include "engine/render/Texture2D.h"
#include "engine/tests/net/NetTestServer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "ui/views/recycling/ScrollViewOptimizationTool.h"

namespace dirudu {
namespace {

using engine::Ref;

TEST(YoutubeFormatTest, CountsShortenToTwoDecimalsAndDurationsReadAsClockTimes) {
    struct Count {
        double value;
        const char* shown;
    };
    // The unit is chosen before rounding: 999999 is 999.999 thousand and reads 1000K, not 1M.
    // Trailing zeros are dropped, and a negative count is scaled by its size. The exact half 1.125
    // goes to the even digit, 1.12.
    for (const Count& c : {Count{999, "999"}, Count{1500, "1.5K"}, Count{2500000, "2.5M"}, Count{1234567, "1.23M"},
                           Count{999999, "1000K"}, Count{0, "0"}, Count{-1500, "-1.5K"}, Count{3e9, "3G"}, Count{4.2e12, "4.2T"},
                           Count{1125, "1.12K"}, Count{1135, "1.14K"}})
        EXPECT_EQ(YoutubeHoverHandleRoot::FormatKMG(c.value), c.shown) << c.value;
    // The unit starts as x to show that a value below a thousand overwrites it with an empty text
    // instead of leaving it alone.
    std::string unit = "x";
    EXPECT_DOUBLE_EQ(YoutubeHoverHandleRoot::ConvertToKMG(512, unit, 2), 512);
    EXPECT_EQ(unit, "");

    struct Duration {
        const char* iso;
        const char* shown;
    };
    // GetTimeFromStr gets the text after the leading PT, which the call strips. Absent parts read
    // as 00 and single digits are padded, so 4M13S becomes 00:04:13.
    for (const Duration& d : {Duration{"PT59S", "00:00:59"}, Duration{"PT1H", "01:00:00"}, Duration{"PT10M", "00:10:00"},
                              Duration{"PT4M13S", "00:04:13"}, Duration{"PT1H2M3S", "01:02:03"}, Duration{"PT12H30M", "12:30:00"},
                              Duration{"PT45S", "00:00:45"}})
        EXPECT_EQ(YoutubeHoverHandleRoot::GetTimeFromStr(std::string(d.iso).substr(2)), d.shown) << d.iso;
    // Only a single digit gains a leading zero; a lone letter and an empty text come back
    // unchanged.
    for (const auto& [in, out] : std::initializer_list<std::pair<const char*, const char*>>{{"7", "07"}, {"10", "10"}, {"x", "x"}, {"", ""}})
        EXPECT_EQ(YoutubeHoverHandleRoot::GetFormatNum(in), out) << in;
}

TEST(YoutubePreLoadTest, TheNextPageIsDueWhenTheRowAfterNextIsBeyondTheLoadedItems) {
    struct Case {
        int count, index, mul;
        bool due;
    };
    // The cases fit (index + 2) * mul > count, with an empty list as the exception that is not
    // due. With two items to a row, index 23 needs 50 items: 50 loaded is enough, 49 is not, and
    // index 24 needs 52.
    for (const Case& c : {Case{0, 0, 2, false}, Case{3, 0, 2, true}, Case{4, 0, 2, false}, Case{4, 1, 2, true},
                          Case{50, 23, 2, false}, Case{50, 24, 2, true}, Case{49, 23, 2, true}, Case{50, 49, 1, true},
                          Case{50, 48, 1, false}})
        EXPECT_EQ(YoutubeManager::PreLoad(c.count, c.index, c.mul), c.due) << c.count << " " << c.index << " " << c.mul;
}

// The grid and its items over the fixture's five results (the third a channel), with pictures
// served on 127.0.0.1.
class YoutubeItemsTest : public testing::YoutubeViewFixture {
protected:
    // The order matters: the base creates the proxy, the server must run before Url is asked, and
    // Quiet lets the details arrive before the loop rewrites their picture addresses. The rewrite
    // comes before a test opens the view, so the items load from the local server.
    void SetUp() override {
        YoutubeViewFixture::SetUp();
        m_Pictures.emplace("/picture.png");
        // Every video's details cached, their pictures on the loopback server.
        for (const char* id : {"dirVid0001", "dirVid0002", "dirVid0003", "dirVid0004"}) m_Proxy->GetYoutubeVideoInfo(id, {});
        Quiet();
        for (auto& [id, root] : m_Proxy->YoutubeVideoInfoDic) root.items.front().snippet.thumbnails.maxres.url = m_Pictures->Url("/picture.png");
    }
    // Undoes SetUp in reverse: the picture server goes before the base fixture does.
    void TearDown() override {
        m_Pictures.reset();
        YoutubeViewFixture::TearDown();
    }
    // Looks a row up by its data index, not by its place in the tool's list, since rows are
    // recycled. Gives null when no row holds that index or the row is of another type.
    static Ref<YoutubeSearchedItemRoot> Row(const Ref<YoutubeMainView>& view, int index) {
        for (const Ref<IScrollViewItem>& row : view->m_SearchedItemHandle->m_Tool->DataLink())
            if (row->DataIndex() == index) return Ref<YoutubeSearchedItemRoot>(dynamic_cast<YoutubeSearchedItemRoot*>(row.Get()));
        return nullptr;
    }
    // The width of the texture on show serves as its identity: the served picture is 8 wide, and 0
    // means there is none.
    static int Shown(const Ref<YoutubeItem>& item) {
        const Ref<engine::Texture>& texture = item->m_ItemIcon->texture();
        return texture ? texture->width() : 0;
    }
    // Writes the details straight into the proxy's cache, so an item given this id finds them
    // without a request. The picture address is all that is filled in besides the id.
    void AddVideo(const std::string& id, const std::string& picture) {
        YoutubeVideoRoot root;
        root.items.emplace_back();
        root.items.front().id = id;
        root.items.front().snippet.thumbnails.maxres.url = m_Pictures->Url(picture);
        m_Proxy->YoutubeVideoInfoDic[id] = root;
    }
    static YoutubeSearchItems Result(const std::string& videoId, const std::string& channelId = "UCdirudu01") {
        YoutubeSearchItems item;
        item.id.videoId = videoId;
        item.snippet.channelId = channelId;
        return item;
    }

    std::optional<testing::HeldPictureServer> m_Pictures;
};

TEST_F(YoutubeItemsTest, RowsShowTwoResultsTheLastRightItemStaysHiddenAndAChannelKeepsTheTemplatePicture) {
    const Ref<YoutubeMainView> view = Open();
    ASSERT_TRUE(view);
    // Row r shows results 2r and 2r + 1, so the fifth result, index 4, is the left item of row 2
    // and has no right neighbour.
    const Ref<YoutubeSearchedItemRoot> first = Row(view, 0), second = Row(view, 1), last = Row(view, 2);
    ASSERT_TRUE(first && second && last);
    // Waiting for the right item of the second row too means the channel beside it is checked once
    // that row's pictures have had time to load.
    ASSERT_TRUE(RunUntil([&] { return Shown(first->m_ItemList[0]) == 8 && Shown(second->m_ItemList[1]) == 8; }, 600));
    EXPECT_EQ(first->m_ItemList[1]->Item().id.videoId, "dirVid0002");
    EXPECT_TRUE(last->sceneObject()->activeSelf());
    EXPECT_TRUE(last->m_ItemList[0]->sceneObject()->activeSelf());
    EXPECT_EQ(last->m_ItemList[0]->Item().id.videoId, "dirVid0004");
    EXPECT_FALSE(last->m_ItemList[1]->sceneObject()->activeSelf()) << "five results: no right item in the last row";
    // The channel result has no video to ask details of.
    const Ref<YoutubeItem> channel = second->m_ItemList[0];
    EXPECT_TRUE(channel->Item().id.videoId.empty());
    EXPECT_FALSE(channel->DownloadedTexture());
    EXPECT_NE(Shown(channel), 8);

    // Rows past the loaded results hide themselves.
    for (const Ref<IScrollViewItem>& row : view->m_SearchedItemHandle->m_Tool->DataLink()) {
        // Five results at two to a row fill rows 0 to 2.
        if (row->DataIndex() < 3) continue;
        EXPECT_FALSE(row->sceneObject()->activeSelf()) << row->DataIndex();
    }

    // A search without results hides every row rather than leaving the earlier ones on show.
    m_Proxy->ClearYoutubeSearchItems();
    view->m_SearchedItemHandle->Init();
    EXPECT_EQ(view->m_SearchedItemHandle->m_Tool->TotalCount(), 0);
    for (const Ref<IScrollViewItem>& row : view->m_SearchedItemHandle->m_Tool->DataLink())
        EXPECT_FALSE(row->sceneObject()->activeSelf()) << row->DataIndex();
}

TEST_F(YoutubeItemsTest, ALatePictureForAVideoTheItemNoLongerShowsIsDropped) {
    const Ref<YoutubeMainView> view = Open();
    ASSERT_TRUE(view);
    const Ref<YoutubeItem> item = Row(view, 0)->m_ItemList[0];
    ASSERT_TRUE(RunUntil([&] { return Shown(item) == 8; }, 600));
    AddVideo("slow", "/slow.png");
    AddVideo("fast", "/picture.png");
    item->SetYoutubeSearchItem(Result("slow"));
    // Gives the request for the slow picture time to start before the item moves on; the server
    // holds its answer until Release.
    Settle(2);
    item->SetYoutubeSearchItem(Result("fast"));
    const Ref<engine::Texture2D> before = item->DownloadedTexture();
    // Width alone would not do here: the picture already on show is 8 wide as well, so the wait
    // also asks for a different texture.
    ASSERT_TRUE(RunUntil([&] { return item->DownloadedTexture() != before && Shown(item) == 8; }, 600));
    m_Pictures->Release();
    Settle(30);
    EXPECT_EQ(Shown(item), 8) << "the earlier video's picture came too late to be shown";
    EXPECT_EQ(item->DownloadedTexture()->width(), 8);
    // A Ref does not keep its object alive; it tests false once the object is destroyed.
    EXPECT_FALSE(before) << "the replaced picture was destroyed";
}

TEST_F(YoutubeItemsTest, TheHoverPanelPlaysWhenItsChannelIsKnownAndReversesOverAFullSecond) {
    const Ref<YoutubeMainView> view = Open();
    ASSERT_TRUE(view);
    const Ref<YoutubeItem> item = Row(view, 0)->m_ItemList[0];
    const Ref<YoutubeHoverHandleRoot> panel = item->m_HoverHandle;
    const Ref<YoutubeItemTweenHandle> tween = panel->m_TweenHandle;
    // The waiting part below needs a channel that is not cached yet; with a cached one the panel
    // would play at once.
    ASSERT_FALSE(m_Proxy->BloggerInfoDic.count("UCdirudu01"));

    // The channel still to come: the panel waits for it.
    item->OnHover();
    EXPECT_TRUE(panel->sceneObject()->activeSelf());
    EXPECT_FALSE(tween->IsHover());
    EXPECT_EQ(panel->m_TitleText->text(), "Orbit of the Moons") << "the details are cached";
    EXPECT_EQ(panel->m_TimeText->text(), "00:04:13");
    Quiet();
    EXPECT_TRUE(tween->IsHover());
    EXPECT_EQ(panel->m_NumText->text(), "1.23M");
    EXPECT_EQ(panel->m_InfoText->text(), "Dirudu Space\n7000 views\nPremiered 2026-01-10");

    // Leaving 0.3 s into the hover-in takes a full second back.
    item->OnOut();
    // Longer than the one-second way back, so the timed run below starts from a hidden panel.
    Seconds(1.2f);
    EXPECT_FALSE(panel->sceneObject()->activeSelf());
    item->OnHover();
    EXPECT_TRUE(tween->IsHover()) << "a known channel plays at once";
    Seconds(0.3f);
    const float partway = tween->Title->transform()->localScale().x;
    EXPECT_GT(partway, tween->StartScale_Title.x);
    item->OnOut();
    // The panel is still up 0.8 s after leaving and gone at 1.15 s. Had the way back lasted only
    // the 0.3 s already played, it would be hidden by now.
    Seconds(0.8f);
    EXPECT_TRUE(panel->sceneObject()->activeSelf());
    Seconds(0.35f);
    EXPECT_FALSE(panel->sceneObject()->activeSelf());
    EXPECT_FLOAT_EQ(tween->Title->transform()->localScale().x, tween->StartScale_Title.x);

    // Details that never come: the info line keeps the last video's count and date.
    item->SetYoutubeSearchItem(Result("dirVidMissing"));
    item->OnHover();
    EXPECT_TRUE(tween->IsHover());
    EXPECT_EQ(panel->m_InfoText->text(), "Dirudu Space\n7000 views\nPremiered 2026-01-10");
    Quiet();
    EXPECT_EQ(panel->m_InfoText->text(), "Dirudu Space\n7000 views\nPremiered 2026-01-10");
    item->OnOut();
    Seconds(1.2f);

    // A channel that arrives after the pointer left plays no hover-in.
    item->SetYoutubeSearchItem(Result("dirVid0003", "UCdirudu02"));
    item->OnHover();
    item->OnOut();
    Quiet();
    // Shows that the channel's answer did arrive, without which the next check would prove
    // nothing.
    EXPECT_TRUE(m_Proxy->BloggerInfoDic.count("UCdirudu02"));
    EXPECT_FALSE(tween->IsHover());
    Seconds(1.2f);
    EXPECT_FALSE(panel->sceneObject()->activeSelf());
}

}  // namespace
}  // namespace dirudu
