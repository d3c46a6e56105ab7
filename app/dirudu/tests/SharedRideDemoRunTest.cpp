#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/dirudu/tests/support/SimulatorRun.h"
#include "engine/tests/support/TempFolder.h"

namespace dirudu {
namespace {

namespace fs = std::filesystem;
using testing::FirstMissingInOrder;
using testing::SimulatorRun;
using testing::SmallEyedWorld;

constexpr const char* kOwnerToken = "token-of-the-ride-owner-0001";
constexpr const char* kGuestToken = "token-of-the-ride-guest-0002";
constexpr const char* kRestKey = "key-of-the-shared-ride-run";
constexpr const char* kRestSecret = "secret-of-the-shared-ride-run";

// dirudu-services started on a free port with both phones' accounts and the channel query's
// credentials, its output in the folder's services.log; -1 when it could not start.
pid_t StartServices(const fs::path& folder, const std::string& imAppId, const std::string& soundAppId) {
    return testing::StartProgram({DIRUDU_SERVICES_EXECUTABLE, "--port", "0", "--store", (folder / "store").string(), "--im-app-id",
                                  imAppId, "--sound-app-id", soundAppId},
                                 folder / "services.log",
                                 {std::string("DIRUDU_ACCOUNT_TOKENS=zv-10001=") + kOwnerToken + ";zv-10002=" + kGuestToken,
                                  std::string("DIRUDU_REST_KEY=") + kRestKey, std::string("DIRUDU_REST_SECRET=") + kRestSecret});
}

// A companion row of the phone data of a world.
std::string Row(const fs::path& world, const std::string& name) {
    const nlohmann::json settings =
        nlohmann::json::parse(testing::ReadText(world / "phone" / "companion_settings.json"), nullptr, false);
    if (settings.is_object() && settings.contains("rows"))
        for (const nlohmann::json& row : settings.at("rows"))
            if (row.value("name", "") == name) return row.value("value", "");
    return {};
}

// Gives the world's phone the channel query's credentials the services were given.
void SetCredentials(const fs::path& world) {
    const fs::path file = world / "phone" / "companion_settings.json";
    nlohmann::ordered_json settings = nlohmann::ordered_json::parse(testing::ReadText(file));
    for (nlohmann::ordered_json& row : settings.at("rows")) {
        if (row.value("name", "") == "soundKey") row["value"] = kRestKey;
        if (row.value("name", "") == "soundSecret") row["value"] = kRestSecret;
    }
    std::ofstream(file) << settings.dump(1);
}

// The milliseconds of the first line holding the prefix followed by a number, or none.
std::optional<long> MillisecondsAfter(const std::string& log, const std::string& prefix) {
    const std::size_t at = log.find(prefix);
    if (at == std::string::npos) return std::nullopt;
    return std::strtol(log.c_str() + at + prefix.size(), nullptr, 10);
}

// How often the text stands in the log.
std::size_t Count(const std::string& log, const std::string& text) {
    std::size_t count = 0;
    for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
    return count;
}

std::string Tail(const std::string& log) { return log.substr(log.size() > 6000 ? log.size() - 6000 : 0); }

// The shared-ride demonstration's two phones against dirudu-services: the owner (A) rides a route,
// pauses it and shares it from the ride screen with the friend typed on its phone; the friend (B)
// accepts, its riding window opens on the owner's route where the owner stands, follows the owner's
// play, pause and stop, and is told the share is over once the owner has left.
TEST(SharedRideDemoRunTest, TheGuestRidesTheOwnersRouteFromItsPositionFollowingItsPlayPauseAndStopUntilTheOwnerLeaves) {
    engine::testing::TempFolder folder;
    const fs::path a = folder.path / "a";
    const fs::path b = folder.path / "b";
    fs::create_directories(a);
    fs::create_directories(b);
    // No check reads a picture of either pair of glasses.
    const fs::path owner = SmallEyedWorld(a, fs::path(DIRUDU_SOURCE_DIR) / "data", testing::kTinyEyeWidth, testing::kTinyEyeHeight);
    const fs::path guest =
        SmallEyedWorld(b, fs::path(DIRUDU_SOURCE_DIR) / "data" / "users" / "friend", testing::kTinyEyeWidth, testing::kTinyEyeHeight);
    SetCredentials(owner);
    SetCredentials(guest);

    const pid_t services = StartServices(folder.path, Row(owner, "imAppId"), Row(owner, "soundAppId"));
    ASSERT_GT(services, 0);
    std::string url;
    testing::WaitUntil(
        [&] {
            const std::string log = testing::ReadText(folder.path / "services.log");
            if (log.rfind("http://", 0) == 0 && log.find('\n') != std::string::npos) url = log.substr(0, log.find('\n'));
            return !url.empty();
        },
        [services] { return testing::ChildEnded(services); });
    const std::string address = url.empty() ? std::string() : url.substr(std::string("http://").size());
    const pid_t first =
        address.empty() ? -1
                        : testing::StartSimulator({"--headless", "--data", owner.string(), "--script", "data/demo/shared-ride-owner.jsonl",
                                                   "--services", address},
                                                  a, "run.log", {std::string("DIRUDU_ACCOUNT_TOKEN=") + kOwnerToken});
    const pid_t second =
        address.empty() ? -1
                        : testing::StartSimulator({"--headless", "--data", guest.string(), "--script", "data/demo/shared-ride-guest.jsonl",
                                                   "--services", address},
                                                  b, "run.log", {std::string("DIRUDU_ACCOUNT_TOKEN=") + kGuestToken});
    const SimulatorRun ownerRun = testing::WaitSimulator(first, a);
    const SimulatorRun guestRun = testing::WaitSimulator(second, b);
    kill(services, SIGTERM);
    int status = 0;
    waitpid(services, &status, 0);
    ASSERT_FALSE(address.empty()) << "the services never came up: " << testing::ReadText(folder.path / "services.log");
    EXPECT_EQ(ownerRun.exitCode, 0) << Tail(ownerRun.log);
    // The owner's first share has no recent contacts to offer, which the riding share logs as an error.
    std::vector<std::string> ownersExpected = testing::kSessionStates;
    ownersExpected.push_back("[share] recentContactsList==null!");
    EXPECT_EQ(testing::UnexpectedErrorLines(ownerRun.log, ownersExpected), std::vector<std::string>{}) << "the demonstration is about no error";
    EXPECT_EQ(guestRun.exitCode, 0) << Tail(guestRun.log);
    EXPECT_EQ(testing::UnexpectedErrorLines(guestRun.log, testing::kSessionStates), std::vector<std::string>{}) << "the demonstration is about no error";

    // The owner: the riding window opened by the laser's click on its icon, its ride under way and
    // paused, the share panel from the ride screen, the channel created with the friend invited, the
    // begin data on the friend's join, its play, pause and play sent to the friend, the ride ended
    // by the stop and the stop sent on.
    const char* const ownerMilestones[] = {
        "[ControllerAim] aimed at Cycling: ",
        "OnIconClick:Cycling",
        "[AppIcon] Click To Open APP: appType=MRWidget, packageName=BicycleWidgetContent",
        "[bicycle] ride state Cycling",
        "[share] share button click!",
        "[share]input email:friend@dirudu.example",
        "[share] 创建房间成功:True",
        "[share] AddInvitationEmail friend@dirudu.example",
        "user_id=zv-10002",
        "ShareBicycleMediator::SendBicycleItemData: itemData",
        "[share] begin data sent to zv-10002: route-rhine from ",
        "[share] ride media state 1 sent to zv-10002",
        "[share] ride media state 0 sent to zv-10002",
        "[share] ride media state 1 sent to zv-10002",
        "[Log] [bicycle] ride state RideComplete",
        "[share] ride media state 2 sent to zv-10002",
    };
    EXPECT_EQ(FirstMissingInOrder(ownerRun.log, ownerMilestones), "") << Tail(ownerRun.log);
    EXPECT_EQ(Count(ownerRun.log, "[share] begin data sent to "), 1u) << "the owner's own join sends no begin data";

    // The friend: the invitation accepted, the channel joined, the begin data opening the owner's
    // route where the owner was, play, pause, play and stop with the owner, the ride complete at the
    // owner's stop and the notice that the share is over.
    const char* const guestMilestones[] = {
        "change message state:ReadyAccept",
        "OnJoinChannelSuccessHandler",
        "BicycleIMCommand::OnReciveBeginData",
        "[bicycle] ride state Cycling",
        "[bicycle] the shared ride rides route-rhine from ",
        "[bicycle] the shared ride plays with its owner",
        "[bicycle] the shared ride pauses with its owner",
        "[bicycle] the shared ride plays with its owner",
        "[bicycle] the shared ride stops with its owner",
        "[bicycle] ride state RideComplete",
        "share_channel_over",
    };
    EXPECT_EQ(FirstMissingInOrder(guestRun.log, guestMilestones), "") << Tail(guestRun.log);
    EXPECT_EQ(Count(guestRun.log, "[Log] [bicycle] ride state RideComplete"), 1u) << "the friend's ride completes once, at the owner's stop";
    EXPECT_EQ(guestRun.log.find("is not in the catalogue"), std::string::npos);

    // The friend takes the ride up within a second of where the owner stood, paused as the owner was.
    const std::optional<long> sent = MillisecondsAfter(ownerRun.log, "[share] begin data sent to zv-10002: route-rhine from ");
    const std::optional<long> taken = MillisecondsAfter(guestRun.log, "[bicycle] the shared ride rides route-rhine from ");
    ASSERT_TRUE(sent && taken);
    EXPECT_GT(*sent, 0) << "the owner had ridden some way";
    EXPECT_LE(std::abs(*taken - *sent), 1000) << "owner at " << *sent << " ms, friend from " << *taken << " ms";
    EXPECT_NE(ownerRun.log.find(" ms, paused", ownerRun.log.find("[share] begin data sent to zv-10002")), std::string::npos);
    EXPECT_NE(guestRun.log.find(" ms, paused", guestRun.log.find("[bicycle] the shared ride rides")), std::string::npos);
}

}  // namespace
}  // namespace dirudu
