/*
 * Runs the data proxy's requests against a local service and checks paging, caching, callbacks and
 * refused keys. A request starts when a Get method is called, its answer fills the proxy's public
 * lists and dictionaries, and only then does the callback run. Tests count callbacks and use
 * Quiet() to wait until nothing is pending, so checks placed before Quiet() look at the state
 * while a request is still open. YoutubeManager::Region and the phone settings are shared state
 * that requests read when they are sent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "apps/media/data/LiveInfoProxy.h"
#include "apps/media/online/YoutubeManager.h"
#include "apps/media/tests/support/YoutubeServiceFixture.h"
#include "framework/settings/SharedSettings.h"
#include "phone/PhoneControl.h"

namespace dirudu {
namespace {

// The data service's online-video requests against the loopback stand-in of the service.
class YoutubeRequestsTest : public testing::YoutubeServiceFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        // A failed assertion inside StartService() only leaves that function; the wrapper makes
        // SetUp() stop as well instead of going on without a service.
        ASSERT_NO_FATAL_FAILURE(StartService());
        m_Proxy = std::make_unique<LiveInfoProxy>();
        Quiet();
        // Set after the start-up requests have ended, so that no answer to them can replace the
        // region the tests expect.
        YoutubeManager::Region = "US";
    }
    void TearDown() override {
        // The proxy goes before the server it talks to. The region is put back afterwards because
        // one test changes it and the value is static.
        m_Proxy.reset();
        m_Server.Stop();
        YoutubeManager::Region = "US";
        SettingsFixture::TearDown();
    }
    // A timeout here is recorded as a fatal failure but returns only from Quiet(); the calling
    // test carries on with its next line.
    void Quiet() { ASSERT_TRUE(RunUntil([&] { return m_Proxy->PendingRequestCount() == 0; }, 2000)); }
    int Errors(const std::string& start) { return Log().CountStartingWith(engine::LogType::Error, "[Error]" + start); }

    std::unique_ptr<LiveInfoProxy> m_Proxy;
};

TEST_F(YoutubeRequestsTest, TheRegionAndTheCategoriesComeWithAnAllChipFirst) {
    EXPECT_EQ(m_Proxy->PendingRequestCount(), 0);
    int calls = 0;
    m_Proxy->GetYoutubeVideoCategories("US", [&calls] { ++calls; });
    Quiet();
    EXPECT_EQ(calls, 1);
    const auto& list = m_Proxy->YoutubeCategoriesList;
    // Four answered categories plus the chip put in front of them make five.
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0].Type, YoutubeQueryType::All);
    EXPECT_EQ(list[0].snippet.title, "All");
    EXPECT_EQ(list[0].id, "0");
    EXPECT_TRUE(list[0].snippet.assignable);
    EXPECT_EQ(list[0].kind, "youtube#videoCategory") << "taken from the first answered item";
    EXPECT_EQ(list[0].snippet.channelId, list[1].snippet.channelId);
    // Starts at 1 because entry 0 is the added chip, whose type is All.
    for (std::size_t i = 1; i < list.size(); ++i) EXPECT_EQ(list[i].Type, YoutubeQueryType::Id) << i;
    EXPECT_EQ(list[1].id, "19");

    // A chip of its own goes first; the answer's next categories replace the list again.
    m_Proxy->InitYoutubeVideoCategoriesItem(YoutubeQueryType::Search, "moons");
    EXPECT_EQ(m_Proxy->YoutubeCategoriesList.front().Type, YoutubeQueryType::Search);
    m_Proxy->GetYoutubeVideoCategories("GB", [&calls] { ++calls; });
    Quiet();
    EXPECT_EQ(calls, 2);
    // Still five: the earlier categories and the search chip are gone, not added to.
    EXPECT_EQ(m_Proxy->YoutubeCategoriesList.size(), 5u);
}

TEST_F(YoutubeRequestsTest, SearchPagesAreAskedOnceAppendedInOrderAndEndWithoutAToken) {
    int calls = 0;
    const auto count = [&calls] { ++calls; };
    // The ampersand is deliberate. Sent unescaped, it would end the q parameter after "moons ".
    m_Proxy->GetYoutubeSearchVideoInfo(false, "moons & planets", count);
    Quiet();
    ASSERT_EQ(m_Proxy->YoutubeSearchItems.size(), 3u);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(m_Proxy->YoutubeSearchItems[2].id.videoId.empty()) << "a channel result";
    EXPECT_EQ(m_Proxy->CurrentYoutubeSearchRoot->regionCode, "US");
    ASSERT_TRUE(m_Proxy->IsYoutubeSearchLoadNextPageToken());

    // Two calls before the answer ask once.
    m_Proxy->GetYoutubeSearchVideoInfo(false, "moons & planets", count);
    EXPECT_FALSE(m_Proxy->IsYoutubeSearchLoadNextPageToken()) << "the token is asked for";
    // The second call is dropped together with its callback, so calls ends at 2 below and not at
    // 3.
    m_Proxy->GetYoutubeSearchVideoInfo(false, "moons & planets", count);
    EXPECT_EQ(m_Proxy->PendingRequestCount(), 1);
    Quiet();
    ASSERT_EQ(m_Proxy->YoutubeSearchItems.size(), 5u);
    // The first page held three entries, so index 3 is the first one of the second page.
    EXPECT_EQ(m_Proxy->YoutubeSearchItems[3].id.videoId, "dirVid0003");
    EXPECT_EQ(calls, 2);

    // The last page has no token: nothing more is sent or raised.
    EXPECT_FALSE(m_Proxy->IsYoutubeSearchLoadNextPageToken());
    m_Proxy->GetYoutubeSearchVideoInfo(false, "moons & planets", count);
    EXPECT_EQ(m_Proxy->PendingRequestCount(), 0);
    Quiet();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(m_Proxy->YoutubeSearchItems.size(), 5u);

    // The play view's list is a list of its own, by category.
    m_Proxy->GetYoutubePlaySearchVideoInfo(true, "28", count);
    Quiet();
    EXPECT_EQ(m_Proxy->YoutubePlaySearchItems.size(), 3u);
    EXPECT_EQ(m_Proxy->YoutubeSearchItems.size(), 5u);
}

TEST_F(YoutubeRequestsTest, AnAnswerForAListClearedSinceChangesNothing) {
    int first = 0;
    int second = 0;
    m_Proxy->GetYoutubeSearchVideoInfo(false, "first", [&first] { ++first; });
    // No Quiet() comes before this, so the first request is still open when its list is cleared.
    m_Proxy->ClearYoutubeSearchItems();
    // The service answers with the region it was asked for, so JP tells the second query's page
    // from the first one's.
    YoutubeManager::Region = "JP";
    m_Proxy->GetYoutubeSearchVideoInfo(false, "second", [&second] { ++second; });
    Quiet();
    ASSERT_TRUE(m_Proxy->CurrentYoutubeSearchRoot);
    EXPECT_EQ(m_Proxy->CurrentYoutubeSearchRoot->regionCode, "JP") << "the page of the new query";
    EXPECT_EQ(m_Proxy->YoutubeSearchItems.size(), 3u);
    EXPECT_EQ(first + second, 1);
    // Together with the sum above this shows that the first callback never ran.
    EXPECT_EQ(second, 1);

    // Comments page alike and are cleared alike.
    int comments = 0;
    // There are two pages of comments. The third round finds no token, sends nothing and calls
    // nothing back, so the count stops at 2.
    for (int i = 0; i < 3; ++i) {
        m_Proxy->GetYoutubuComment("dirVid0001", [&comments] { ++comments; });
        Quiet();
    }
    EXPECT_EQ(comments, 2);
    ASSERT_EQ(m_Proxy->YoutubeCommentItems.size(), 3u);
    EXPECT_EQ(m_Proxy->YoutubeCommentItems[2].snippet.topLevelComment.snippet.textDisplay, "Comment 3 on dirVid0001");
    m_Proxy->ClearYoutubeCommentItems();
    EXPECT_TRUE(m_Proxy->YoutubeCommentItems.empty());
    // The page record goes along with the items, so no old token is left to continue from.
    EXPECT_FALSE(m_Proxy->CurrentYoutubeCommentRoot);
}

TEST_F(YoutubeRequestsTest, DetailsCallEveryWaitingCallerOnceAndACachedIdOnlyItsNewCaller) {
    int a = 0;
    int b = 0;
    int c = 0;
    m_Proxy->GetYoutubeVideoInfo("dirVid0002", [&a] { ++a; });
    // The second call comes while the first is still open; its callback joins the waiting ones and
    // both run when the answer arrives.
    m_Proxy->GetYoutubeVideoInfo("dirVid0002", [&b] { ++b; });
    Quiet();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    m_Proxy->GetYoutubeVideoInfo("dirVid0002", [&c] { ++c; });
    // Checked without Quiet(), which shows that the callback ran inside the call itself.
    EXPECT_EQ(c, 1) << "a cached id calls at once";
    EXPECT_EQ(a + b, 2) << "earlier callers are not called again";
    const YoutubeVideoItems& video = m_Proxy->YoutubeVideoInfoDic.at("dirVid0002").items.front();
    EXPECT_EQ(YoutubeVideoPicture(video.snippet.thumbnails), video.snippet.thumbnails.high.url);
    m_Proxy->GetYoutubeVideoInfo("", [&c] { ++c; });
    // The count stays at 1: an empty id does not run its callback either.
    EXPECT_EQ(c, 1);
    EXPECT_EQ(m_Proxy->PendingRequestCount(), 0) << "an empty id asks nothing";

    // A video whose owner hides the counts; a channel by the channel key.
    m_Proxy->GetYoutubeVideoInfo("dirVid0003", {});
    int channel = 0;
    m_Proxy->GetBloggerInfo("UCdirudu01", [&channel] { ++channel; });
    Quiet();
    EXPECT_TRUE(m_Proxy->YoutubeVideoInfoDic.at("dirVid0003").items.front().statistics.viewCount.empty());
    EXPECT_EQ(channel, 1);
    EXPECT_EQ(m_Proxy->BloggerInfoDic.at("UCdirudu01").items.front().snippet.title, "Dirudu Space");
    // The waiting callbacks are removed once they have run, so a later answer cannot call them
    // twice.
    EXPECT_TRUE(m_Proxy->m_BloggerActionDic.empty());
}

TEST_F(YoutubeRequestsTest, AWrongKeyIsRefusedAndCallsNothingBack) {
    // Channels and videos are asked for with separate keys. The channel key is replaced by one the
    // service does not accept for channels, so one request fails and the other still succeeds.
    Phone().Control().SetCompanionSetting("YoutubeChannelKey", "video-key");
    // The setting travels through the companion first; without the wait the request could still go
    // out with the old value.
    ASSERT_TRUE(RunUntil([] { return SharedSettings::YoutubeChannelKey() == "video-key"; }));
    int calls = 0;
    m_Proxy->GetBloggerInfo("UCdirudu01", [&calls] { ++calls; });
    m_Proxy->GetYoutubeVideoInfo("dirVid0001", [&calls] { ++calls; });
    Quiet();
    EXPECT_EQ(calls, 1) << "only the video, by its own key";
    EXPECT_EQ(Errors("[OnResult_BloggerInfo] Request Json failed!"), 1);
    // A refused answer stores nothing, not even an empty record that would later pass for a cached
    // one.
    EXPECT_TRUE(m_Proxy->BloggerInfoDic.empty());

    Phone().Control().SetCompanionSetting("YoutubeKey", "stolen");
    ASSERT_TRUE(RunUntil([] { return SharedSettings::YoutubeKey() == "stolen"; }));
    m_Proxy->GetYoutubeSearchVideoInfo(false, "moons", [&calls] { ++calls; });
    Quiet();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(m_Proxy->YoutubeSearchItems.empty());
    EXPECT_EQ(Errors("[OnResult_YoutubeVideoInfo] Request Json failed!"), 1);
    // The address goes to the log without the key.
    EXPECT_EQ(Log().CountContaining(engine::LogType::Error, "stolen"), 0);
    EXPECT_EQ(Log().CountContaining(engine::LogType::Error, "/youtube/v3/search?part=snippet&maxResults=50&q=moons&regionCode=US"), 1);
}

}  // namespace
}  // namespace dirudu
