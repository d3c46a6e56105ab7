#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/dirudu/tests/support/SimulatorRun.h"
#include "engine/tests/support/TempFolder.h"
#include "framework/net/EncryptionUtility.h"
#include "imaging/ImageCodec.h"

namespace dirudu {
namespace {

namespace fs = std::filesystem;
using testing::FirstMissingInOrder;
using testing::RunSimulator;
using testing::SimulatorRun;
using testing::SmallEyedWorld;

constexpr const char* kWelcome = "/pages/welcome.html";
constexpr const char* kNews = "/pages/news.html";
constexpr const char* kFriendToken = "token-of-the-friend-0002";
// The owner's script waits for the friend's join at this text.
constexpr const char* kFriendJoins = R"("wait":"user_id=zv-10002")";

// data/demo/share-a.jsonl with its bookmark named for the services at domain; empty when the
// script opens no welcome bookmark.
std::string OwnersScript(const std::string& domain) {
    std::string script = testing::ReadText(fs::path(DIRUDU_SOURCE_DIR) / "data" / "demo" / "share-a.jsonl");
    const std::string defaultPackage = EncryptionUtility::GetMd5(std::string(testing::kWorldServices) + kWelcome);
    const std::size_t named = script.find(defaultPackage);
    if (named == std::string::npos) return {};
    return script.replace(named, defaultPackage.size(), EncryptionUtility::GetMd5(domain + kWelcome));
}

// What the owner's run must log, in this order: the web window's share button opens the invite
// panel, the address typed on the phone is looked up and accepted, the share channel is created,
// and the invitation goes to the friend's messaging account.
const char* const kMilestones[] = {
    "[share] share button click!",
    "[share]input email:friend@dirudu.example",
    "[share] add email:friend@dirudu.example",
    "[share] 创建房间成功:True",
    "[share] conv_id=zv-10002",
    "[share] AddInvitationEmail friend@dirudu.example",
};

// The owner's side of the share demonstration: a bookmark's page in a web window, its share button,
// the friend's address typed on the phone into the invite panel, the invitation sent.
TEST(ShareDemoRunTest, TheOwnerInvitesTheFriendTypedOnThePhoneIntoANewShareChannel) {
    engine::testing::TempFolder folder;
    const fs::path world = SmallEyedWorld(folder.path);
    const std::string domain = testing::MoveWorldServicesToFreePort(world);
    ASSERT_NE(domain, "") << "the world names its services on a free port";

    // The owner's part up to the friend's join: here no friend comes.
    std::string script = OwnersScript(domain);
    ASSERT_NE(script, "") << "the script opens the welcome bookmark";
    const std::size_t joined = script.find(kFriendJoins);
    ASSERT_NE(joined, std::string::npos);
    script = script.substr(0, script.rfind('\n', joined) + 1) + R"({"frame":1300,"glasses":"quit","reason":"NOTIFY_GOTO_SLEEP"})" + "\n";
    const fs::path scriptFile = folder.path / "share-a.jsonl";
    std::ofstream(scriptFile) << script;

    // The in-process messaging server knows the friend, whose phone is not in this run.
    setenv("DIRUDU_ACCOUNT_TOKENS", (std::string("zv-10002=") + kFriendToken).c_str(), 1);
    const SimulatorRun run =
        RunSimulator({"--headless", "--data", world.string(), "--script", scriptFile.string()}, folder.path);
    unsetenv("DIRUDU_ACCOUNT_TOKENS");
    ASSERT_EQ(run.exitCode, 0) << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
    EXPECT_EQ(FirstMissingInOrder(run.log, kMilestones), "") << "missing, or out of order\n"
                                                             << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
    EXPECT_EQ(run.log.find("[share] send message to zv-10002 failed"), std::string::npos);
    EXPECT_NE(testing::AnalyticsOf(folder.path).find("\"vezaruvuzer_share_start\""), std::string::npos);
}

// The share demonstration's two phones: the owner (A) runs the services and shares its page; the
// friend (B, its own phone and account) runs against them, accepts with the laser and sees the page.
TEST(ShareDemoRunTest, TheFriendFollowsTheOwnersSharedPageInAShareWindowUntilTheOwnerEndsTheShare) {
    engine::testing::TempFolder folder;
    const fs::path a = folder.path / "a";
    const fs::path b = folder.path / "b";
    fs::create_directories(a);
    fs::create_directories(b);
    const fs::path owner = SmallEyedWorld(a);
    const fs::path guest = SmallEyedWorld(b, fs::path(DIRUDU_SOURCE_DIR) / "data" / "users" / "friend");
    const std::string domain = testing::MoveWorldServicesToFreePort(owner);
    ASSERT_NE(domain, "");
    const std::string script = OwnersScript(domain);
    ASSERT_NE(script, "");
    std::ofstream(a / "share-a.jsonl") << script;

    const pid_t first = testing::StartSimulator({"--headless", "--data", owner.string(), "--script", (a / "share-a.jsonl").string()}, a,
                                                "run.log", {std::string("DIRUDU_ACCOUNT_TOKENS=zv-10002=") + kFriendToken});
    ASSERT_GT(first, 0);
    // The friend's phone comes once the owner's services listen.
    bool up = false;
    for (int tries = 0; tries < 1200 && !up; ++tries) {
        up = testing::ReadText(a / "run.log").find("dirudu: services ") != std::string::npos;
        if (!up) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    const fs::path captures = b / "captures";
    const pid_t second =
        up ? testing::StartSimulator({"--headless", "--data", guest.string(), "--script", "data/demo/share-b.jsonl", "--services",
                                      domain.substr(std::string("http://").size()), "--capture", captures.string(), "--capture-every",
                                      "25"},
                                     b, "run.log", {std::string("DIRUDU_ACCOUNT_TOKEN=") + kFriendToken})
           : -1;
    const SimulatorRun ownerRun = testing::WaitSimulator(first, a);
    const SimulatorRun guestRun = testing::WaitSimulator(second, b);
    ASSERT_TRUE(up) << "the owner's services never came up";
    const auto tail = [](const std::string& log) { return log.substr(log.size() > 4000 ? log.size() - 4000 : 0); };
    EXPECT_EQ(ownerRun.exitCode, 0) << tail(ownerRun.log);
    EXPECT_EQ(guestRun.exitCode, 0) << tail(guestRun.log);

    const std::string ownerMilestones[] = {
        "[share] 创建房间成功:True",
        "[share] conv_id=zv-10002",
        "[share] someone join channel: uid=",
        "user_id=zv-10002",
        "AgoraEngine::BroadcastWebUrl: url " + domain + kNews,
        "OnLeaveChannelHandler",
    };
    EXPECT_EQ(FirstMissingInOrder(ownerRun.log, ownerMilestones), "") << tail(ownerRun.log);
    const std::string guestMilestones[] = {
        "[DialogContainer] Show dialog 2: ",
        "change message state:ReadyAccept",
        "OnJoinChannelSuccessHandler",
        "[share] Screen shared by: ",
        "[VideoSurface] first picture of uid ",
        "recieve share weburl " + domain + kNews,
        "change message state:Over",
        "share_channel_over",
    };
    EXPECT_EQ(FirstMissingInOrder(guestRun.log, guestMilestones), "") << tail(guestRun.log);

    // Some capture of the friend's glasses shows the page's blue link inside the share window.
    bool seen = false;
    for (const fs::directory_entry& entry : fs::directory_iterator(captures)) {
        if (seen || entry.path().filename().string().rfind("glasses_", 0) != 0) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::optional<imaging::Image> image = imaging::ImageCodec::Decode(bytes);
        if (!image || image->channels != 4) continue;
        int blue = 0;
        for (int y = 0; y < image->height; y += 2)
            for (int x = 0; x < image->width / 2; x += 2) {
                const std::uint8_t* p = image->pixels.data() + (static_cast<std::size_t>(y) * image->width + x) * 4;
                // #1e6ee6, the link's colour, through the channel's compression.
                blue += std::abs(p[0] - 30) < 40 && std::abs(p[1] - 110) < 40 && p[2] > 190 ? 1 : 0;
            }
        seen = blue > 8000;
    }
    EXPECT_TRUE(seen) << "no capture shows the shared page's link";
}

}  // namespace
}  // namespace dirudu
