/*
 * Checks the list of watched videos: how long entries stay, in what order they show and when the
 * file is read or written. A test sets the service's clock, usually stores a JSON history and
 * builds a list, then compares the list's entries with the file. The clock stays registered for
 * the whole test, so raising its time ages the entries of a list that already exists. Entries are
 * keyed by video id, hence one entry for each video however often it is played.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/media/online/YoutubeItem.h"
#include "apps/media/online/YoutubePlayHistoryScrollView.h"
#include "apps/media/online/YoutubeTemplates.h"
#include "apps/media/tests/YoutubeViewFixture.h"
#include "engine/app/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/NewRect.h"
#include "home/dialogs/messages/ShareMessageSide.h"
#include "ui/views/recycling/ScrollViewOptimizationTool.h"

namespace dirudu {
namespace {

namespace fs = std::filesystem;
using engine::Ref;
using nlohmann::json;

// Taken from the list's own constant, so the ages below use the same day length as the expiry they
// test.
constexpr std::int64_t kDay = YoutubePlayHistoryScrollView::kDaySeconds;

// The messaging service's clock as the test sets it.
class Clock : public ShareMessageSide {
public:
    bool HasChannelEngine() override { return false; }
    bool SufficeConditions() override { return false; }
    std::int64_t ServerTime() override { return now; }
    bool GetShareReadState() override { return true; }
    void ReadShareMsg() override {}
    // Seconds, as in the stored WatchTime. A value of 0 stands for a clock that has not been set.
    std::int64_t now = 0;
};

std::int64_t UtcNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The stored form of one watched video. BrowseTime is 0 here, so any other value seen later must
// have been filled in from WatchTime.
json Entry(const std::string& id, std::int64_t watchTime) {
    return {{"WatchTime", watchTime},
            {"Item", {{"BrowseTime", 0}, {"kind", "youtube#searchResult"}, {"id", {{"kind", "youtube#video"}, {"videoId", id}}},
                      {"snippet", {{"title", "Video " + id}, {"channelId", "UCdirudu01"}}}}}};
}

YoutubeSearchItems Video(const std::string& id) {
    YoutubeSearchItems item;
    item.id.videoId = id;
    item.snippet.channelId = "UCdirudu01";
    return item;
}

class YoutubePlayHistoryTest : public testing::YoutubeViewFixture {
protected:
    void SetUp() override {
        YoutubeViewFixture::SetUp();
        m_Clock = std::make_shared<Clock>();
        // The test keeps its own pointer to the registered clock, so it can move the time while a
        // list is in use.
        ShareMessageSide::Register(m_Clock);
        Ref<engine::RectTransform> canvas = engine::NewRect("Canvas", nullptr, {0, 0}, {800, 1200});
        canvas->sceneObject()->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
        m_Canvas = canvas;
    }
    void TearDown() override {
        // The registration outlives a test object, so it is taken back before the base fixture
        // goes down.
        ShareMessageSide::Register(nullptr);
        YoutubeViewFixture::TearDown();
    }
    static std::string Path() { return engine::Application::persistentDataPath() + "/YoutubeHistory"; }
    // Replaces the whole file. The stream closes at the end of the statement, so a list built
    // afterwards finds the complete text.
    static void Store(const json& entries) {
        fs::create_directories(fs::path(Path()).parent_path());
        std::ofstream(Path(), std::ios::trunc) << json{{"YoutubeHistoryItemsDic", entries}}.dump();
    }
    static std::string Stored() {
        std::ifstream in(Path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // A null list stands for no history and gives no ids, just as an empty one does; tests that
    // care about the difference check the pointer themselves.
    static std::vector<std::string> Ids(const std::vector<YoutubeSearchItems>* items) {
        std::vector<std::string> ids;
        if (items)
            for (const YoutubeSearchItems& item : *items) ids.push_back(item.id.videoId);
        return ids;
    }
    // The templates are registered before the list is built from them. Each call makes a new list
    // under the shared canvas.
    Ref<YoutubePlayHistoryScrollView> List() {
        YoutubeTemplates::Register();
        return YoutubeTemplates::BuildHistoryList(m_Canvas, {0, 0}, {640, 1000});
    }

    std::shared_ptr<Clock> m_Clock;
    Ref<engine::Transform> m_Canvas;
};

TEST_F(YoutubePlayHistoryTest, EntriesOfTwentyOneWholeDaysLeaveAndTheFileIsRewrittenWithoutThem) {
    m_Clock->now = 100 * kDay;
    // Age counts in whole days: 20 days and 23 hours is still 20 and stays, exactly 21 days goes.
    Store({{"kept", Entry("kept", 100 * kDay - 20 * kDay - 23 * 3600)},
           {"gone", Entry("gone", 100 * kDay - 21 * kDay)},
           {"new", Entry("new", 100 * kDay - 3600)}});
    const Ref<YoutubePlayHistoryScrollView> list = List();
    const std::vector<YoutubeSearchItems>* items = list->GetYoutubeHistoryItems();
    EXPECT_EQ(Ids(items), (std::vector<std::string>{"new", "kept"})) << "newest first";
    ASSERT_TRUE(items);
    // The stored 0 has been replaced by the time of watching.
    EXPECT_EQ(items->front().BrowseTime, 100 * kDay - 3600);
    const json stored = json::parse(Stored()).at("YoutubeHistoryItemsDic");
    EXPECT_EQ(stored.size(), 2u);
    EXPECT_FALSE(stored.contains("gone"));
    // The rewrite must carry the other fields of a surviving entry along.
    EXPECT_EQ(stored.at("kept").at("Item").at("snippet").at("title"), "Video kept");

    // The clock moves on: the next use drops the entry that came of age.
    m_Clock->now += 3600;
    EXPECT_EQ(Ids(list->GetYoutubeHistoryItems()), (std::vector<std::string>{"new"}));
    EXPECT_FALSE(json::parse(Stored()).at("YoutubeHistoryItemsDic").contains("kept"));
}

TEST_F(YoutubePlayHistoryTest, AnAllExpiredHistoryIsEmptyAndItsFileStaysUntilTheNextVideo) {
    m_Clock->now = 100 * kDay;
    Store({{"old", Entry("old", 60 * kDay)}, {"older", Entry("older", 50 * kDay)}});
    const std::string before = Stored();
    const Ref<YoutubePlayHistoryScrollView> list = List();
    // When nothing is left the items are null, while the data object below exists and is empty.
    EXPECT_FALSE(list->GetYoutubeHistoryItems());
    ASSERT_TRUE(list->GetYoutubeHistoryDatas());
    EXPECT_TRUE(list->GetYoutubeHistoryDatas()->YoutubeHistoryItemsDic.empty());
    // Dropping the last entries does not write, unlike the case where some survive, so the file
    // stays the same to the byte.
    EXPECT_EQ(Stored(), before);
    list->AddHistoryItem(Video("fresh"));
    const json stored = json::parse(Stored()).at("YoutubeHistoryItemsDic");
    EXPECT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.at("fresh").at("WatchTime"), 100 * kDay);
}

TEST_F(YoutubePlayHistoryTest, ReplayingRenewsTheTimeAndAnUnsetClockStampsTheDevicesTime) {
    const Ref<YoutubePlayHistoryScrollView> list = List();
    EXPECT_FALSE(list->GetYoutubeHistoryItems()) << "no file: no history";
    m_Clock->now = 1000 * kDay;
    list->AddHistoryItem(Video("a"));
    m_Clock->now += 60;
    list->AddHistoryItem(Video("b"));
    m_Clock->now += 60;
    list->AddHistoryItem(Video("a"));
    // The second play renews a's time to 120 s after the start, ahead of b at 60 s, and adds no
    // second entry.
    EXPECT_EQ(Ids(list->GetYoutubeHistoryItems()), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(json::parse(Stored()).at("YoutubeHistoryItemsDic").at("a").at("WatchTime"), 1000 * kDay + 120);

    // Before the messaging login the clock reads 0: the entry gets the device's time, and the
    // entries stamped on the service's (later) clock are not taken for expired.
    m_Clock->now = 0;
    // Taken before the call and compared with a later reading, so the stamp is held between two
    // times without assuming how long the call takes.
    const std::int64_t utc = UtcNow();
    list->AddHistoryItem(Video("c"));
    const std::int64_t stamped = json::parse(Stored()).at("YoutubeHistoryItemsDic").at("c").at("WatchTime");
    EXPECT_GE(stamped, utc);
    EXPECT_LE(stamped, UtcNow());
}

TEST_F(YoutubePlayHistoryTest, RowsShowTheNewestFirstWithoutReadingOrWritingTheFile) {
    m_Clock->now = 100 * kDay;
    json entries;
    // The entries are 5 minutes to 1 minute old, so v4 is the newest and belongs in the first row.
    for (int i = 0; i < 5; ++i) entries["v" + std::to_string(i)] = Entry("v" + std::to_string(i), 100 * kDay - (5 - i) * 60);
    Store(entries);
    const Ref<YoutubePlayHistoryScrollView> list = List();
    list->Init();
    Settle(1);
    // From here the history lives in memory: a file that went is neither read nor written again.
    fs::remove(Path());
    // Searches the rows again on each call, since recycling may give data index 0 to another row.
    // An empty text means no row holds it.
    auto firstShown = [&] {
        for (const Ref<IScrollViewItem>& row : list->m_Tool->DataLink())
            if (row->DataIndex() == 0) return dynamic_cast<YoutubePlayHistoryItemRoot*>(row.Get())->m_ItemList.front()->Item().id.videoId;
        return std::string();
    };
    EXPECT_EQ(firstShown(), "v4");
    // Binding every row again and again stands for long scrolling; a write during any of it would
    // bring the removed file back.
    for (int i = 0; i < 20; ++i)
        for (const Ref<IScrollViewItem>& row : list->m_Tool->DataLink()) list->ShowInfo(*row, row->DataIndex());
    EXPECT_FALSE(fs::exists(Path()));
    EXPECT_EQ(firstShown(), "v4");
    int shown = 0;
    for (const Ref<IScrollViewItem>& row : list->m_Tool->DataLink()) shown += row->sceneObject()->activeSelf() ? 1 : 0;
    // One video to a row here, so five entries make five visible rows and spare rows stay hidden.
    EXPECT_EQ(shown, 5);

    // Init after scrolling shows the top again.
    list->m_RectTran->SetAnchoredPosition({0, 500});
    list->Init();
    EXPECT_FLOAT_EQ(list->m_RectTran->anchoredPosition().y, 0);
    EXPECT_EQ(firstShown(), "v4");
}

}  // namespace
}  // namespace dirudu
