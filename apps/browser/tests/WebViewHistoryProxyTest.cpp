/*
 * Loads pages into a browsing-history proxy, removes entries and starts a second proxy over the
 * same store, then checks what is left. The entry list in memory, the JSON kept through
 * DataPersistence and the numbered snapshot files on disk have to agree. The persistence is
 * static, so the fixture installs a file store before a test and drops it afterwards. Snapshot
 * writes depend on elapsed time, so the order of loads and waits decides which files exist. A
 * restart is played by ending one proxy, reopening the store and building another.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "apps/browser/proxy/WebViewHistoryProxy.h"
#include "engine/core/Object.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector2Int.h"
#include "engine/render/Texture2D.h"
#include "framework/applist/persistence/PersistenceDataProxy.h"
#include "framework/events/EventCenter.h"
#include "framework/persistence/DataPersistence.h"
#include "framework/persistence/LocalFilePersistence.h"
#include "framework/tests/settings/SettingsTestSupport.h"

namespace dirudu {
namespace {
namespace fs = std::filesystem;
using Entry = WebViewHistoryProxy::Entry;

class WebViewHistoryProxyTest : public testing::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        Start(true);
        Reopen();
    }
    void TearDown() override {
        DataPersistence::SetPersistence(nullptr);
        SettingsFixture::TearDown();
    }
    // Puts a new store object over the same folder, so whatever a later proxy reads has come from
    // the files and not from the old object's memory.
    void Reopen() { DataPersistence::SetPersistence(std::make_unique<LocalFilePersistence>((m_Folder / "store").string())); }

    static engine::Ref<engine::Texture2D> Page(int width, int height) {
        return engine::Object::New<engine::Texture2D>(width, height, engine::TextureFormat::ARGB32, false);
    }
    static std::vector<std::string> Urls(const WebViewHistoryProxy& proxy) {
        std::vector<std::string> urls;
        for (const Entry& e : *proxy.GetRecentlyBrowsedInfoList()) urls.push_back(e->url);
        return urls;
    }
    static std::vector<int> Ids(const WebViewHistoryProxy& proxy) {
        std::vector<int> ids;
        for (const Entry& e : *proxy.GetRecentlyBrowsedInfoList()) ids.push_back(e->snapshotID);
        return ids;
    }
    static bool FileOf(int id) { return fs::is_regular_file(WebViewHistoryProxy::SnapshotPath(id)); }
    // Past the one-second spacing of snapshot writes.
    void AfterASecond() { Settle(70); }
};

// Entries are matched by host and not by whole address, so b.test/other?page=2 takes over the
// entry of b.test. The list holds four sites.
TEST_F(WebViewHistoryProxyTest, ASiteLoadedAgainMovesToTheFrontAndAFifthSiteReusesTheOldest) {
    WebViewHistoryProxy proxy;
    const std::shared_ptr<WebViewHistoryProxy::EntryList> list = proxy.GetRecentlyBrowsedInfoList();
    for (const char* url : {"https://a.test/", "https://b.test/", "https://c.test/", "https://d.test/"})
        proxy.OnWebViewLoad(url, url, "", nullptr, nullptr);
    EXPECT_EQ(Urls(proxy), (std::vector<std::string>{"https://d.test/", "https://c.test/", "https://b.test/", "https://a.test/"}));

    proxy.OnWebViewLoad("https://b.test/other?page=2", "B again", "icon", nullptr, nullptr);
    EXPECT_EQ(Urls(proxy), (std::vector<std::string>{"https://b.test/other?page=2", "https://d.test/", "https://c.test/", "https://a.test/"}));
    EXPECT_EQ(list->front()->label, "B again");
    EXPECT_EQ(list->front()->iconTexturePath, "icon");

    // Holds a.test's entry object. After the fifth load the same object carries e.test, so code
    // that keeps an Entry can see it turn into another site.
    const Entry oldest = list->back();
    proxy.OnWebViewLoad("https://e.test/", "E", "", nullptr, nullptr);
    EXPECT_EQ(Urls(proxy), (std::vector<std::string>{"https://e.test/", "https://b.test/other?page=2", "https://d.test/", "https://c.test/"}));
    EXPECT_EQ(list->front(), oldest) << "the fourth entry is reused";
    EXPECT_EQ(proxy.GetRecentlyBrowsedInfoList(), list) << "the list others hold is changed in place";

    const std::optional<nlohmann::json> stored = PersistenceDataProxy::GetWebViewRecentlyBrowsedList();
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->size(), 4u);
    EXPECT_EQ((*stored)[0], nlohmann::json::parse(R"({"label":"E","url":"https://e.test/","iconTexturePath":"","snapshotID":0})"));
}

TEST_F(WebViewHistoryProxyTest, AnAddressWithoutHostOrEmptyChangesNothingAndThrowsNothing) {
    WebViewHistoryProxy proxy;
    proxy.OnWebViewLoad("https://a.test/", "A", "", nullptr, nullptr);
    for (const char* url : {"", "a.test/page", "not an address"}) {
        // The label and the page are usable here, so the address alone has to stop the load before
        // it touches the list.
        EXPECT_NO_THROW(proxy.OnWebViewLoad(url, "X", "", nullptr, Page(64, 64))) << url;
        EXPECT_EQ(Urls(proxy), (std::vector<std::string>{"https://a.test/"})) << url;
    }
}

TEST_F(WebViewHistoryProxyTest, SnapshotsTakeTheLowestFreeNumberAndWritesAreSpacedBySecond) {
    WebViewHistoryProxy proxy;
    proxy.OnWebViewLoad("https://a.test/", "A", "", nullptr, Page(32, 18));
    EXPECT_EQ(Ids(proxy), (std::vector<int>{1}));
    EXPECT_TRUE(FileOf(1));

    // Saved within the second: numbered and stored, but no file.
    proxy.OnWebViewLoad("https://b.test/", "B", "", nullptr, Page(32, 18));
    EXPECT_EQ(Ids(proxy), (std::vector<int>{2, 1}));
    EXPECT_FALSE(FileOf(2));
    // The number goes into the stored list even though its file does not exist, so a later start
    // can meet a number without a picture.
    EXPECT_EQ((*PersistenceDataProxy::GetWebViewRecentlyBrowsedList())[0]["snapshotID"], 2);

    AfterASecond();
    proxy.OnWebViewLoad("https://c.test/", "C", "", nullptr, Page(32, 18));
    EXPECT_EQ(Ids(proxy), (std::vector<int>{3, 2, 1}));
    EXPECT_TRUE(FileOf(3));

    // 1 and 3 used: the next is 2.
    proxy.RemoveRecentlyBrowsed(proxy.GetRecentlyBrowsedInfoList()->at(1));
    EXPECT_EQ(Ids(proxy), (std::vector<int>{3, 1}));
    proxy.OnWebViewLoad("https://d.test/", "D", "", nullptr, nullptr);
    AfterASecond();
    proxy.OnWebViewLoad("https://e.test/", "E", "", nullptr, Page(32, 18));
    // Before this load 3, 0 and 1 are in the list, so 2 is the lowest free number. Front to back
    // the sites are now e, d, c, a.
    EXPECT_EQ(Ids(proxy), (std::vector<int>{2, 0, 3, 1}));
    EXPECT_TRUE(FileOf(2));

    // A site that comes back keeps its number and rewrites its file.
    AfterASecond();
    // The old file is removed by hand, so finding it again proves a new write and not a leftover.
    fs::remove(WebViewHistoryProxy::SnapshotPath(3));
    proxy.OnWebViewLoad("https://c.test/again", "C", "", nullptr, Page(32, 18));
    EXPECT_EQ(Ids(proxy), (std::vector<int>{3, 2, 0, 1}));
    EXPECT_TRUE(FileOf(3));
    for (const auto& file : fs::directory_iterator(WebViewHistoryProxy::RecentFolderPath()))
        EXPECT_EQ(file.path().extension(), ".jpg") << "no temporary file is left: " << file.path();
}

TEST_F(WebViewHistoryProxyTest, RemovingEntriesDeletesTheirFilesAndTheLastOneOnlyItsKey) {
    DataPersistence::Set("OTHER_KEY", std::string("kept"));
    WebViewHistoryProxy proxy;
    proxy.OnWebViewLoad("https://a.test/", "A", "", nullptr, Page(32, 18));
    AfterASecond();
    proxy.OnWebViewLoad("https://b.test/", "B", "", nullptr, Page(32, 18));
    ASSERT_TRUE(FileOf(1));
    ASSERT_TRUE(FileOf(2));
    int refreshes = 0;
    engine::Ref<EventCenter> bus = EventCenter::Instance();
    const EventCenter::Handler counter([&](const std::any&, const EventCenter::Args&) { ++refreshes; });
    // Added after both loads, so only removals are counted. The handler writes to a local variable
    // and therefore has to be removed before the test returns.
    bus->AddEventListener(WebViewMediator::Event_WebBrowsedRecently_On_Refresh, counter);

    const Entry b = proxy.GetRecentlyBrowsedInfoList()->front();
    proxy.RemoveRecentlyBrowsed(b);
    EXPECT_FALSE(FileOf(2));
    EXPECT_TRUE(FileOf(1));
    EXPECT_EQ(b->url, "") << "the removed entry is cleared";
    EXPECT_EQ(b->snapshotID, 0);
    proxy.RemoveRecentlyBrowsed(b);  // no longer listed
    proxy.RemoveRecentlyBrowsed(nullptr);
    // Three calls but one refresh: an entry that is no longer listed and a null one are ignored
    // without an event.
    EXPECT_EQ(refreshes, 1);

    // Removing the last entry takes the key itself out of the store instead of leaving an empty
    // list, so the getter returns no value.
    proxy.RemoveRecentlyBrowsed(proxy.GetRecentlyBrowsedInfoList()->front());
    EXPECT_FALSE(FileOf(1));
    EXPECT_FALSE(PersistenceDataProxy::GetWebViewRecentlyBrowsedList());
    EXPECT_FALSE(DataPersistence::Haskey(PersistenceDataProxy::WEB_VIEWS_RECENT));
    EXPECT_EQ(DataPersistence::Get<std::string>("OTHER_KEY", ""), "kept");
    bus->RemoveEventListener(WebViewMediator::Event_WebBrowsedRecently_On_Refresh, counter);
}

TEST_F(WebViewHistoryProxyTest, TheListAndItsSnapshotsComeBackAndAMissingFileLosesItsNumber) {
    {
        WebViewHistoryProxy proxy;
        proxy.OnWebViewLoad("https://a.test/", "A", "a.png", nullptr, Page(32, 18));
        AfterASecond();
        proxy.OnWebViewLoad("https://b.test/", "B", "b.png", nullptr, Page(32, 18));
    }
    fs::remove(WebViewHistoryProxy::SnapshotPath(1));
    Reopen();
    WebViewHistoryProxy again;
    EXPECT_EQ(Urls(again), (std::vector<std::string>{"https://b.test/", "https://a.test/"}));
    // Numbers are checked against the disk when the list comes back: 2 still has its file, 1 does
    // not and becomes 0, while the entry itself stays.
    EXPECT_EQ(Ids(again), (std::vector<int>{2, 0}));
    const auto& list = *again.GetRecentlyBrowsedInfoList();
    ASSERT_TRUE(list[0]->GetSnapshotTexture());
    // 32 pixels went into the load and 32 come back, so a load stores the page at its given size;
    // the scaling belongs to TakeSnapShot.
    EXPECT_EQ(list[0]->GetSnapshotTexture()->width(), 32);
    EXPECT_FALSE(list[1]->GetSnapshotTexture());
    EXPECT_EQ(list[1]->iconTexturePath, "a.png");
    again.OnRegister();
    Settle();
    EXPECT_FALSE(list[1]->GetFaviconTexture()) << "an entry without snapshot gets no icon at start";
}

// After a restart every recent tile shows its own site's picture or none, also for a site that
// took the oldest entry's number within the second of the last write.
TEST_F(WebViewHistoryProxyTest, AfterARestartEveryTileShowsItsOwnSitesPictureOrNone) {
    const auto Painted = [](engine::Color32 colour) {
        engine::Ref<engine::Texture2D> page = Page(32, 18);
        page->SetPixels32(std::vector<engine::Color32>(32 * 18, colour));
        page->Apply();
        return page;
    };
    // Numbers run from 1 to 4 for a, b, c and d. Then e reuses a's entry and number 1, b writes 2
    // again in a new colour, and f reuses c's entry and number 3. The files 1 and 3 were written
    // for a and c, and those pictures must not show up under e and f.
    const struct {
        const char* url;
        engine::Color32 colour;
        bool afterASecond;
    } loads[] = {
        {"https://a.test/", engine::Color32(255, 0, 0, 255), true},
        {"https://b.test/", engine::Color32(0, 255, 0, 255), true},
        {"https://c.test/", engine::Color32(0, 0, 255, 255), true},
        {"https://d.test/", engine::Color32(255, 255, 0, 255), true},
        // Within the second: takes a.test's number, and its picture is not written now.
        {"https://e.test/", engine::Color32(0, 255, 255, 255), false},
        {"https://b.test/again", engine::Color32(255, 0, 255, 255), true},
        {"https://f.test/", engine::Color32(255, 255, 255, 255), false},
    };
    std::map<std::string, engine::Color32> colourOf;
    {
        WebViewHistoryProxy proxy;
        for (const auto& load : loads) {
            if (load.afterASecond) AfterASecond();
            proxy.OnWebViewLoad(load.url, load.url, "", nullptr, Painted(load.colour));
            // parent_path drops what follows the last slash, so b.test/ and b.test/again share one
            // key and b's later colour replaces its first.
            colourOf[fs::path(load.url).parent_path().string()] = load.colour;
        }
    }
    Reopen();
    WebViewHistoryProxy again;
    ASSERT_EQ(Urls(again).size(), 4u);
    for (const Entry& entry : *again.GetRecentlyBrowsedInfoList()) {
        SCOPED_TRACE(entry->url);
        const engine::Ref<engine::Texture2D>& picture = entry->GetSnapshotTexture();
        // Having no picture is allowed, but only together with number 0; a number without a
        // picture fails.
        if (!picture) {
            EXPECT_EQ(entry->snapshotID, 0);
            continue;
        }
        const engine::Color32 want = colourOf.at(fs::path(entry->url).parent_path().string());
        const engine::Color32 got = picture->GetPixels32()[9 * 32 + 16];
        // JPEG changes colours slightly, hence the margin of 40. The colours used differ by 255 in
        // at least one channel, so two sites cannot be mixed up.
        EXPECT_NEAR(got.r, want.r, 40);
        EXPECT_NEAR(got.g, want.g, 40);
        EXPECT_NEAR(got.b, want.b, 40);
    }
    // What was written in its own second comes back.
    const auto& list = *again.GetRecentlyBrowsedInfoList();
    EXPECT_EQ(Urls(again), (std::vector<std::string>{"https://f.test/", "https://b.test/again", "https://e.test/", "https://d.test/"}));
    // The loop above accepts missing pictures, so these two checks are needed as well: b and d
    // were loaded after a pause and must have theirs.
    EXPECT_TRUE(list[1]->GetSnapshotTexture());
    EXPECT_TRUE(list[3]->GetSnapshotTexture());
}

TEST_F(WebViewHistoryProxyTest, SnapshotsAreTheWholeLandscapePageOrThePortraitTop) {
    // The kept part of a portrait page is 16:9 at full width: 1080 * 9 / 16 = 607.5 rows, and
    // 607.5 / 1920 = 0.31640625. Landscape and square pages are kept whole.
    EXPECT_FLOAT_EQ(WebViewHistoryProxy::SnapshotBottomBorder(1080, 1920), 0.31640625f);
    EXPECT_FLOAT_EQ(WebViewHistoryProxy::SnapshotBottomBorder(1920, 1080), 1.0f);
    EXPECT_FLOAT_EQ(WebViewHistoryProxy::SnapshotBottomBorder(500, 500), 1.0f);
    EXPECT_FALSE(WebViewHistoryProxy::TakeSnapShot(nullptr));

    // A portrait page red at the top third, blue below: the snapshot is all red.
    engine::Ref<engine::Texture2D> portrait = Page(90, 160);
    // Row 0 is the bottom. The snapshot takes 90 * 9 / 16, about 50.6 rows, from the top; the red
    // band has 56, which leaves a few rows to spare for blending while scaling.
    std::vector<engine::Color32> pixels(90 * 160);
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 90; ++x)
            pixels[y * 90 + x] = y >= 160 - 56 ? engine::Color32(255, 0, 0, 255) : engine::Color32(0, 0, 255, 255);
    portrait->SetPixels32(pixels);
    portrait->Apply();
    engine::Ref<engine::Texture2D> shot = WebViewHistoryProxy::TakeSnapShot(portrait);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 320);
    EXPECT_EQ(shot->height(), 180);
    for (const engine::Vector2Int at : {engine::Vector2Int(5, 5), engine::Vector2Int(160, 90), engine::Vector2Int(315, 175)}) {
        const engine::Color32 c = shot->GetPixels32()[at.y * 320 + at.x];
        EXPECT_GT(c.r, 200) << at.x << "," << at.y;
        EXPECT_LT(c.b, 50) << at.x << "," << at.y;
    }
    EXPECT_EQ(portrait->GetPixels32()[0].b, 255) << "the source is not changed";
}

}  // namespace
}  // namespace dirudu
