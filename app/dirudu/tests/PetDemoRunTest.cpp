#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "app/dirudu/tests/support/SimulatorRun.h"
#include "engine/tests/support/TempFolder.h"

namespace dirudu {
namespace {

namespace fs = std::filesystem;
using testing::FirstMissingInOrder;
using testing::RunSimulator;
using testing::SimulatorRun;

// The frames the look check sees: the wall with the pet frame's egg, and the egg after the tap. The
// egg is a model the laser reaches by its collider, and the frame's panel shows nothing while it is
// an egg: the check sees the wall's other frames.
const std::vector<testing::LookFrame> kLooks = {{301, "CircleLayout_Root/"}, {360, "CircleLayout_Root/"}};

// What the look check finds there that stays, and why.
const std::vector<testing::KnownLook> kKnownLooks = testing::kHomeLayersOverEachOther;

// The wall's pet frame asks the services for the account's pet; the account has none, so an egg
// is laid and added, and the laser's trigger taps it (not ready yet: a wobble). The services keep
// the egg as the account's record beside the persistent stores.
TEST(PetDemoRunTest, TheAccountGetsAnEggThatTheLaserTapsAndThatTheServicesKeep) {
    engine::testing::TempFolder folder;
    const char* const milestones[] = {
        "[FrameViewSysDigitalPet] OnTokenAdded result=",
        "[FrameViewSysDigitalPet] PetInfoQueryRequest , url=",
        "/api/user-profile/v1/rest/user/pet/detail result={\"code\":200,\"data\":null",
        "[FrameViewSysDigitalPet] PetInfoAddRequest  result={\"code\":200",
        "\"petType\":\"0\"",
        "[EggElement] OnEggClick ready=False, combo=0",
    };
    const SimulatorRun run = RunSimulator(
        {"--headless", "--script", "data/demo/pet.jsonl", "--look-check", testing::LookCheckArgument(kLooks)}, folder.path);
    ASSERT_EQ(run.exitCode, 0) << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
    EXPECT_EQ(testing::UnexpectedErrorLines(run.log, testing::kSessionStates), std::vector<std::string>{}) << "the demonstration is about no error";
    ASSERT_EQ(FirstMissingInOrder(run.log, milestones), "") << "missing, or out of order";
    EXPECT_EQ(run.log.find("PetInfoQueryRequest faield"), std::string::npos);
    // The look check saw the wall, and nothing amiss it does not know.
    EXPECT_EQ(testing::LookProblems(run.log, kLooks, kKnownLooks), std::vector<std::string>{});

    fs::path record;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder.path))
        if (entry.path().filename() == "zv-10001.json" && entry.path().parent_path().filename() == "pet") record = entry.path();
    ASSERT_FALSE(record.empty()) << "the account's record";
    const nlohmann::json kept = nlohmann::json::parse(testing::ReadText(record));
    EXPECT_EQ(kept["petType"], "0");
    EXPECT_EQ(kept["id"], "pet-zv-10001");
    EXPECT_NE(run.log.find("\"petCode\":\"" + kept["petCode"].get<std::string>() + "\""), std::string::npos);
}

}  // namespace
}  // namespace dirudu
