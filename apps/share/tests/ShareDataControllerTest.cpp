/*
 * Checks how invitations are stored, marked and written to a JSON history file, and how the share
 * proxy keeps invitees and the running time. The controller is a single instance and derives its
 * file path from the static MyEmail, so the fixture resets the store and sets the address before
 * each test. The tests write a history by hand or add invitations, then look at both the entries
 * in memory and the file parsed back from disk.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/signals/ShareDataController.h"
#include "apps/share/ui/ScreenShareProxy.h"
#include "engine/app/Application.h"
#include "framework/tests/settings/SettingsTestSupport.h"

namespace dirudu {
namespace {

constexpr std::int64_t kDay = 24 * 3600;

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// A file that cannot be opened reads as an empty string, which the JSON parser then rejects, so a
// missing history fails the test that expects one.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Leaves the id and the state at their defaults; the tests read the id after AddShareData has
// taken the entry.
std::shared_ptr<ShareData> Invitation(const std::string& channel, std::int64_t serverTime) {
    auto shareData = std::make_shared<ShareData>();
    shareData->shareType = ShareType::Web;
    shareData->senderId = "zv-20000";
    shareData->channelName = channel;
    shareData->inviteUserName = "Owner";
    shareData->serverTime = serverTime;
    return shareData;
}

class ShareDataControllerTest : public testing::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        Start(false);
        // The controller outlives a test: invitations and a history an earlier test left go.
        Store().Reset();
        AgoraEngine::MyEmail = "demo@dirudu.example";
    }
    // Writes one entry for each age in seconds, with ids counting up from 100 so that a test can
    // tell which survived. The stored state is 2, so a change to Expired, which is saved as 1, is
    // visible.
    void WriteHistory(const std::vector<std::int64_t>& ages) {
        nlohmann::json list = nlohmann::json::array();
        int id = 100;
        for (const std::int64_t age : ages)
            list.push_back({{"id", id++}, {"shareType", 1}, {"senderId", "zv-20000"}, {"channelName", "abcdefghij"},
                            {"inviteUserName", "Owner"}, {"serverTime", Now() - age}, {"shareState", 2}});
        WriteFile(ShareDataController::HistoryPath(), nlohmann::json{{"readed", true}, {"historyShareList", list}}.dump());
    }
    ShareDataController& Store() { return ShareDataController::Instance(); }
};

TEST_F(ShareDataControllerTest, TheHistoryLiesInTheDataFolderUnderAFileSafeName) {
    const std::string folder = engine::Application::persistentDataPath();
    EXPECT_EQ(ShareDataController::HistoryPath(), folder + "/demo@dirudu.examplehistory.bin");
    struct Case {
        const char* address;
        const char* name;
    };
    // Slashes, backslashes and spaces become underscores while dots and the plus sign stay, so
    // "../../etc/x" gives ".._.._etc_x". An empty address gives "_", and ".." gets an underscore
    // in front.
    for (const Case& c : {Case{"../../etc/x", ".._.._etc_x"}, Case{"a/b\\c d", "a_b_c_d"}, Case{"", "_"}, Case{"..", "_.."},
                          Case{"+4917612345", "+4917612345"}}) {
        AgoraEngine::MyEmail = c.address;
        const std::filesystem::path path = ShareDataController::HistoryPath();
        EXPECT_EQ(path.filename().string(), std::string(c.name) + "history.bin") << c.address;
        // A separator left in the name would move the file to another folder, which the file name
        // alone would not show.
        EXPECT_EQ(path.parent_path().string(), folder) << c.address;
    }
}

TEST_F(ShareDataControllerTest, LoadingExpiresEveryEntryAndDropsThoseOfNinetyOneDays) {
    // The limit counts whole days: 90 days and 23 hours is still day 90 and stays as id 100, while
    // exactly 91 days goes. Of the others, only the entry one hour old, id 103, is young enough.
    WriteHistory({kDay * 90 + 23 * 3600, kDay * 91, kDay * 92 + 5, 3600, kDay * 400});
    Store().LoadHistoryMessage();
    ASSERT_NE(Store().History(), nullptr);
    Host().RunFrames(3);
    std::vector<int> kept;
    for (const auto& entry : Store().History()->historyShareList) {
        kept.push_back(entry->id);
        EXPECT_EQ(entry->shareState, ShareDataState::Expired);
    }
    EXPECT_EQ(kept, (std::vector<int>{100, 103}));
    // Loading also writes the shortened list back, so the dropped entries are gone from the disk
    // as well.
    const nlohmann::json saved = nlohmann::json::parse(ReadAll(ShareDataController::HistoryPath()));
    ASSERT_EQ(saved["historyShareList"].size(), 2u);
    EXPECT_EQ(saved["historyShareList"][0]["shareState"], 1);
    EXPECT_EQ(saved["historyShareList"][1]["id"], 103);
}

TEST_F(ShareDataControllerTest, ANewInvitationIsUnreadUntilTheMessagesAreOpened) {
    EXPECT_TRUE(Store().GetShareReadState()) << "no invitation yet";
    auto first = Invitation("abcdefghij", Now());
    Store().AddShareData(first);
    EXPECT_FALSE(Store().GetShareReadState());
    EXPECT_EQ(Store().GetShareData(first->id), first);
    EXPECT_EQ(Store().GetShareData(first->id + 1000), nullptr);
    Store().AddShareData(Invitation("abcdefghij", Now()));
    // A channel can hold several invitations, and the look-up returns them in the order they were
    // added.
    EXPECT_EQ(Store().GetShareData("abcdefghij").size(), 2u);
    // Changing the state by channel name touches one entry, not both: the second stays unhandled.
    Store().ChangeShareState("abcdefghij", ShareDataState::Refuse);
    EXPECT_EQ(first->shareState, ShareDataState::Refuse) << "the first of the channel";
    EXPECT_EQ(Store().GetShareData("abcdefghij")[1]->shareState, ShareDataState::NotHandle);

    Store().ReadShareMsg();
    EXPECT_TRUE(Store().GetShareReadState());
    const nlohmann::json saved = nlohmann::json::parse(ReadAll(ShareDataController::HistoryPath()));
    EXPECT_EQ(saved["readed"], true);
    ASSERT_EQ(saved["historyShareList"].size(), 2u);
    // ordered_json keeps the keys as they stand in the file, whereas plain json sorts them.
    // Comparing the dumps therefore checks the order of the fields as well as their values.
    EXPECT_EQ(nlohmann::ordered_json::parse(ReadAll(ShareDataController::HistoryPath()))["historyShareList"][0].dump(),
              nlohmann::ordered_json::parse(R"({"id":)" + std::to_string(first->id) +
                                            R"(,"shareType":1,"senderId":"zv-20000","channelName":"abcdefghij","inviteUserName":"Owner","serverTime":)" +
                                            std::to_string(first->serverTime) + R"(,"shareState":4})")
                  .dump());
}

TEST_F(ShareDataControllerTest, UnreadableOrUnwritableHistoriesAreLoggedAndTheRunGoesOn) {
    // The text breaks off inside a value, so parsing fails and no history is set.
    WriteFile(ShareDataController::HistoryPath(), "{\"readed\": tru");
    Store().LoadHistoryMessage();
    EXPECT_EQ(Store().History(), nullptr);
    EXPECT_EQ(Log().CountStartingWith(engine::LogType::Error, "[Error][share] LoadHistoryMessage error:"), 1);
    // The next invitation starts a new history that replaces the broken file.
    Store().AddShareData(Invitation("abcdefghij", Now()));
    EXPECT_EQ(nlohmann::json::parse(ReadAll(ShareDataController::HistoryPath()))["historyShareList"].size(), 1u);

    // A folder where the file should be: the write fails, is logged, and nothing escapes.
    AgoraEngine::MyEmail = "blocked@dirudu.example";
    std::filesystem::create_directories(ShareDataController::HistoryPath());
    EXPECT_NO_THROW(Store().AddShareData(Invitation("bcdefghijk", Now())));
    EXPECT_EQ(Log().CountStartingWith(engine::LogType::Error, "Write file failed, path = " + ShareDataController::HistoryPath()), 1);
    EXPECT_EQ(Store().GetShareData("bcdefghijk").size(), 1u) << "kept for the run";
}

TEST(ScreenShareProxyTest, InviteesAreKeptByTheAddressAsEnteredAndTheTimeCountsUp) {
    ScreenShareProxy proxy;
    EXPECT_EQ(proxy.GetInviteUserCount(), 0);
    EXPECT_EQ(proxy.RemoveInviteUser("x"), 0);
    // The look-up has overloads for an address and for a numeric user id; the explicit string here
    // and the 7u below select them.
    EXPECT_EQ(proxy.GetAgoraUserData(std::string()), nullptr);
    auto first = std::make_shared<AccountUserData>();
    auto second = std::make_shared<AccountUserData>();
    EXPECT_TRUE(proxy.AddInviteUser("a@x", first));
    // An address already present is refused and keeps its first profile.
    EXPECT_FALSE(proxy.AddInviteUser("a@x", second));
    EXPECT_EQ(proxy.GetAgoraUserData("a@x"), first);
    EXPECT_TRUE(proxy.AddInviteUser("b@x", second));
    // The result is the number of invitees left, not the number removed: one remains after "a@x"
    // goes, and an unknown address also returns one.
    EXPECT_EQ(proxy.RemoveInviteUser("a@x"), 1);
    EXPECT_EQ(proxy.RemoveInviteUser("never@x"), 1);
    EXPECT_EQ(proxy.GetAgoraUserData(7u), nullptr) << "no share engine";
    proxy.SetShareTime(0);
    // Each call adds its argument to the share time and returns the sum, so the time goes up from
    // 0 to 1, 2 and 3.
    for (int expected : {1, 2, 3}) EXPECT_EQ(proxy.CountDownTime(1), expected);
    EXPECT_EQ(ScreenShareProxy::k_ShareType, ShareType::Web);
}

}  // namespace
}  // namespace dirudu
