#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/dirudu/tests/support/SimulatorRun.h"
#include "engine/tests/support/TempFolder.h"
#include "framework/net/EncryptionUtility.h"

namespace dirudu {
namespace {

namespace fs = std::filesystem;
using testing::FirstMissingInOrder;
using testing::RunSimulator;
using testing::SimulatorRun;
using testing::SmallEyedWorld;

constexpr const char* kWelcome = "/pages/welcome.html";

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

    std::string script = testing::ReadText(fs::path(DIRUDU_SOURCE_DIR) / "data" / "demo" / "share-a.jsonl");
    const std::string defaultPackage = EncryptionUtility::GetMd5(std::string(testing::kWorldServices) + kWelcome);
    const std::size_t named = script.find(defaultPackage);
    ASSERT_NE(named, std::string::npos) << "the script opens the welcome bookmark";
    script.replace(named, defaultPackage.size(), EncryptionUtility::GetMd5(domain + kWelcome));
    const fs::path scriptFile = folder.path / "share-a.jsonl";
    std::ofstream(scriptFile) << script;

    // The in-process messaging server knows the friend, whose phone is not in this run.
    setenv("DIRUDU_ACCOUNT_TOKENS", "zv-10002=token-of-the-friend-0002", 1);
    const SimulatorRun run =
        RunSimulator({"--headless", "--data", world.string(), "--script", scriptFile.string()}, folder.path);
    unsetenv("DIRUDU_ACCOUNT_TOKENS");
    ASSERT_EQ(run.exitCode, 0) << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
    EXPECT_EQ(FirstMissingInOrder(run.log, kMilestones), "") << "missing, or out of order\n"
                                                             << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
    EXPECT_EQ(run.log.find("[share] send message to zv-10002 failed"), std::string::npos);
    EXPECT_NE(testing::AnalyticsOf(folder.path).find("\"vezaruvuzer_share_start\""), std::string::npos);
}

}  // namespace
}  // namespace dirudu
