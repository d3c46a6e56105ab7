#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "app/dirudu/tests/support/SimulatorRun.h"
#include "engine/tests/support/TempFolder.h"
#include "imaging/ImageCodec.h"

namespace dirudu {
namespace {

namespace fs = std::filesystem;
using testing::FirstMissingInOrder;
using testing::RunSimulator;
using testing::SimulatorRun;
using testing::SmallEyedWorld;

constexpr const char* kNews = "/pages/news.html";
constexpr const char* kFriendToken = "token-of-the-friend-0002";
// The owner's script waits for the friend's join at this text.
constexpr const char* kFriendJoins = R"("wait":"user_id=zv-10002")";
// The owner's script holds its invitation until its laser is turned to the invite button by a
// control line: sent once the friend's phone has put its welcome message away, so that the
// invitation cannot come first and stand where the friend's script expects the message.
constexpr const char* kInviteHeld = R"({"frame":539,"wait":"[ControllerAim] aimed at Invite","frames":6000})";
constexpr const char* kAimAtInvite = R"({"event":"aim","at":"Invite"})";
constexpr const char* kOwnerAddsTheFriend = "[share] add email:friend@dirudu.example";
constexpr const char* kFriendsWelcomeAway = "[DialogContainer] Close dialog 1.";

// data/demo/share-a.jsonl: the owner opens the welcome bookmark from the home, as a wearer does.
std::string OwnersScript() { return testing::ReadText(fs::path(DIRUDU_SOURCE_DIR) / "data" / "demo" / "share-a.jsonl"); }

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

// The frames of the owner's script the look check sees: the invite panel over the web window, and
// the friend's address added to it.
const std::vector<testing::LookFrame> kOwnerLooks = {{470, "Widget_Welcome/ShareUIParent/Canvas"},
                                                     {540, "Widget_Welcome/ShareUIParent/Canvas"}};

// What the look check finds there that stays, and why.
const std::vector<testing::KnownLook> kOwnerKnownLooks = {};

// The owner's side of the share demonstration: a bookmark's page in a web window, its share button,
// the friend's address typed on the phone into the invite panel, the invitation sent.
TEST(ShareDemoRunTest, TheOwnerInvitesTheFriendTypedOnThePhoneIntoANewShareChannel) {
    engine::testing::TempFolder folder;
    // No check reads a picture of the glasses.
    const fs::path world = SmallEyedWorld(folder.path, fs::path(DIRUDU_SOURCE_DIR) / "data", testing::kTinyEyeWidth, testing::kTinyEyeHeight);
    const std::string domain = testing::MoveWorldServicesToFreePort(world);
    ASSERT_NE(domain, "") << "the world names its services on a free port";

    // The owner's part up to the friend's join: here no friend comes, and the owner quits once the
    // invitation has gone.
    std::string script = OwnersScript();
    ASSERT_NE(script.find(R"("event":"aim","at":"Welcome"})"), std::string::npos) << "the script opens the welcome bookmark";
    EXPECT_EQ(script.find("open-window"), std::string::npos) << "a wearer opens no window by a control line";
    // Alone, the owner turns to the invite button itself.
    const std::size_t held = script.find(kInviteHeld);
    ASSERT_NE(held, std::string::npos) << "the script holds its invitation for the friend";
    script.replace(held, std::string(kInviteHeld).size(), R"({"frame":540,"event":"aim","at":"Invite"})");
    const std::size_t joined = script.find(kFriendJoins);
    ASSERT_NE(joined, std::string::npos);
    const int frame = std::stoi(script.substr(script.rfind("{\"frame\":", joined) + 9));
    script = script.substr(0, script.rfind('\n', joined) + 1) + R"({"frame":)" + std::to_string(frame) +
             R"(,"wait":"[share] AddInvitationEmail friend@dirudu.example","frames":4000})" + "\n" + R"({"frame":)" +
             std::to_string(frame + 1) + R"(,"glasses":"quit","reason":"NOTIFY_GOTO_SLEEP"})" + "\n";
    const fs::path scriptFile = folder.path / "share-a.jsonl";
    std::ofstream(scriptFile) << script;

    // The in-process messaging server knows the friend, whose phone is not in this run.
    setenv("DIRUDU_ACCOUNT_TOKENS", (std::string("zv-10002=") + kFriendToken).c_str(), 1);
    const SimulatorRun run =
        RunSimulator({"--headless", "--data", world.string(), "--script", scriptFile.string(), "--look-check",
                      testing::LookCheckArgument(kOwnerLooks)},
                     folder.path);
    unsetenv("DIRUDU_ACCOUNT_TOKENS");
    ASSERT_EQ(run.exitCode, 0) << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
    EXPECT_EQ(testing::UnexpectedErrorLines(run.log, testing::kSessionStates), std::vector<std::string>{}) << "the demonstration is about no error";
    EXPECT_EQ(FirstMissingInOrder(run.log, kMilestones), "") << "missing, or out of order\n"
                                                             << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
    EXPECT_EQ(run.log.find("[share] send message to zv-10002 failed"), std::string::npos);
    EXPECT_NE(testing::AnalyticsOf(folder.path).find("\"vezaruvuzer_share_start\""), std::string::npos);
    // The quit's listeners run whole: the share leaves its channel.
    EXPECT_EQ(run.log.find("Operate OnGlassesDisconnect event error"), std::string::npos);
    EXPECT_NE(run.log.find("[share] the leave signal was sent"), std::string::npos);
    // The look check saw the invite panel, and nothing amiss it does not know.
    EXPECT_EQ(testing::LookProblems(run.log, kOwnerLooks, kOwnerKnownLooks), std::vector<std::string>{});
}

// The frames of the friend's script the look check sees: the share window following the owner's
// page, and the report's reasons over it.
const std::vector<testing::LookFrame> kFriendLooks = {{700, "WebViewLayout/Widget_ScreenShare/Space"},
                                                      {800, "ShareUIParent/ReportViewComponent/Canvas"}};

// What the look check finds there that stays, and why.
const std::vector<testing::KnownLook> kFriendKnownLooks = {};

// The share demonstration's two phones: the owner (A) runs the services and shares its page; the
// friend (B, its own phone and account) runs against them, accepts with the laser, sees the page and
// reports it with two reasons, and the owner ends the share once the report has arrived.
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
    const std::string script = OwnersScript();
    ASSERT_NE(script.find(R"("event":"aim","at":"Welcome"})"), std::string::npos) << "the script opens the welcome bookmark";

    // Both accounts' pets live in the owner's services, of a kind whose model leaves the dialogs' and
    // the panels' buttons free.
    testing::LayPet(a, "zv-10001");
    testing::LayPet(a, "zv-10002");
    const fs::path control = a / "control.jsonl";
    std::ofstream(control).flush();
    const pid_t first = testing::StartSimulator(
        {"--headless", "--data", owner.string(), "--script", "data/demo/share-a.jsonl", "--control", control.string()}, a, "run.log",
        {std::string("DIRUDU_ACCOUNT_TOKENS=zv-10002=") + kFriendToken});
    ASSERT_GT(first, 0);
    // The friend's phone comes once the owner's services listen.
    const bool up = testing::WaitUntil([&] { return testing::ReadText(a / "run.log").find("dirudu: services ") != std::string::npos; },
                                       [first] { return testing::ChildEnded(first); });
    const fs::path captures = b / "captures";
    const pid_t second =
        up ? testing::StartSimulator({"--headless", "--data", guest.string(), "--script", "data/demo/share-b.jsonl", "--services",
                                      domain.substr(std::string("http://").size()), "--capture", captures.string(), "--capture-every",
                                      "25", "--look-check", testing::LookCheckArgument(kFriendLooks)},
                                     b, "run.log", {std::string("DIRUDU_ACCOUNT_TOKEN=") + kFriendToken})
           : -1;
    // The owner invites once the friend's address is in its panel and the friend's welcome is away.
    const bool ready = testing::WaitUntil(
        [&] {
            return testing::ReadText(a / "run.log").find(kOwnerAddsTheFriend) != std::string::npos &&
                   testing::ReadText(b / "run.log").find(kFriendsWelcomeAway) != std::string::npos;
        },
        [first, second] { return testing::ChildEnded(first) || testing::ChildEnded(second); });
    if (ready) std::ofstream(control, std::ios::app) << kAimAtInvite << '\n';
    const SimulatorRun ownerRun = testing::WaitSimulator(first, a);
    const SimulatorRun guestRun = testing::WaitSimulator(second, b);
    ASSERT_TRUE(up) << "the owner's services never came up";
    EXPECT_TRUE(ready) << "the owner never added the friend, or the friend never put its welcome message away";
    const auto tail = [](const std::string& log) { return log.substr(log.size() > 4000 ? log.size() - 4000 : 0); };
    EXPECT_EQ(ownerRun.exitCode, 0) << tail(ownerRun.log);
    EXPECT_EQ(testing::UnexpectedErrorLines(ownerRun.log, testing::kSessionStates), std::vector<std::string>{}) << "the demonstration is about no error";
    EXPECT_EQ(guestRun.exitCode, 0) << tail(guestRun.log);
    EXPECT_EQ(testing::UnexpectedErrorLines(guestRun.log, testing::kSessionStates), std::vector<std::string>{}) << "the demonstration is about no error";

    const std::string ownerMilestones[] = {
        "[share] 创建房间成功:True",
        "[share] conv_id=zv-10002",
        "[share] someone join channel: uid=",
        "user_id=zv-10002",
        "AgoraEngine::BroadcastWebUrl: url " + domain + kNews,
        "[services] share report stored from zv-10002",
        "OnLeaveChannelHandler",
    };
    EXPECT_EQ(FirstMissingInOrder(ownerRun.log, ownerMilestones), "") << tail(ownerRun.log);
    // The friend's phone speaks English.
    const nlohmann::json table =
        nlohmann::json::parse(testing::ReadText(fs::path(DIRUDU_SOURCE_DIR) / "assets" / "LocalizationFiles" / "en.json"), nullptr, false);
    ASSERT_TRUE(table.is_object() && table.contains("dataDict") && table.at("dataDict").contains("share_report_submitted"));
    const nlohmann::json& english = table.at("dataDict");
    const std::string submitted = english.at("share_report_submitted").get<std::string>();
    const std::string guestMilestones[] = {
        kFriendsWelcomeAway,
        "[DialogContainer] Show dialog 2: ",
        "change message state:ReadyAccept",
        "OnJoinChannelSuccessHandler",
        "[share] Screen shared by: ",
        "[VideoSurface] first picture of uid ",
        "recieve share weburl " + domain + kNews,
        "Start PhotoMode Async",
        "ReportCommitCommand::ReportRequestCallback: StatusCode 200",
        "[DialogContainer] Show dialog ",
        submitted,
        "change message state:Over",
        "share_channel_over",
    };
    EXPECT_EQ(FirstMissingInOrder(guestRun.log, guestMilestones), "") << tail(guestRun.log);
    EXPECT_EQ(guestRun.log.find(english.value("share_report_failed", std::string("?"))), std::string::npos);

    // The owner's services keep the friend's report, naming both screenshots, stored as private objects,
    // and the users with the sharer first.
    const fs::path services = a / "data-home" / "dirudu" / "services";
    std::vector<std::string> lines;
    std::istringstream reports(testing::ReadText(services / "share" / "reports.jsonl"));
    for (std::string line; std::getline(reports, line);)
        if (!line.empty()) lines.push_back(line);
    ASSERT_EQ(lines.size(), 1u) << "one report line";
    const nlohmann::json kept = nlohmann::json::parse(lines[0], nullptr, false);
    ASSERT_TRUE(kept.is_object() && kept.contains("report")) << lines[0];
    EXPECT_EQ(kept.value("userId", ""), "zv-10002");
    const nlohmann::json& report = kept.at("report");
    EXPECT_EQ(report.value("reportNums", ""), "illegal,sexy") << "the first two reasons of the table";
    EXPECT_EQ(report.value("shareUserId", ""), "zv-10001");
    EXPECT_EQ(report.value("shareUrl", ""), domain + kNews);
    const std::size_t sharer = guestRun.log.find("[share] Screen shared by: ");
    ASSERT_NE(sharer, std::string::npos);
    const std::size_t from = sharer + std::string("[share] Screen shared by: ").size();
    const std::string sharerUid = guestRun.log.substr(from, guestRun.log.find_first_not_of("0123456789", from) - from);
    const std::string users = report.value("users", "");
    EXPECT_TRUE(!sharerUid.empty() && users.rfind(sharerUid + ",", 0) == 0) << "users " << users << ", sharer " << sharerUid;
    EXPECT_EQ(std::count(users.begin(), users.end(), ','), 1) << "the sharer and the friend: " << users;
    const std::string images = report.value("images", "");
    int objects = 0;
    std::error_code ec;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(services / "storage" / "zelvo-resource-cn" / "dirudu-test" / "korvi" / "report", ec)) {
        if (!entry.is_regular_file()) continue;
        ++objects;
        const std::string name = entry.path().filename().string();
        EXPECT_NE(images.find(name), std::string::npos) << name << " is not named in " << images;
        struct stat info {};
        ASSERT_EQ(::stat(entry.path().c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & (S_IRWXG | S_IRWXO), 0u) << name << " is readable by others";
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(imaging::ImageCodec::Decode(bytes).has_value()) << name << " is no picture";
    }
    EXPECT_EQ(objects, 2) << "two screenshots stored, in " << services;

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

    // The look check saw the friend's share window and report, and nothing amiss it does not know.
    EXPECT_EQ(testing::LookProblems(guestRun.log, kFriendLooks, kFriendKnownLooks), std::vector<std::string>{});
}

}  // namespace
}  // namespace dirudu
