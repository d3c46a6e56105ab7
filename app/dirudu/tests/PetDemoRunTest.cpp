#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/dirudu/tests/support/SimulatorRun.h"
#include "engine/tests/support/TempFolder.h"

namespace dirudu {
namespace {

using testing::FirstMissingInOrder;
using testing::RunSimulator;
using testing::SimulatorRun;

// The wall's pet frame asks the services for the account's pet; the account has none, so an egg
// is laid and added, and the laser's trigger taps it (not ready yet: a wobble). A second run on
// the same persistent folder finds that egg on the services and lays none.
TEST(PetDemoRunTest, TheAccountGetsAnEggThatTheLaserTapsAndThatTheServicesKeep) {
    engine::testing::TempFolder folder;
    const std::vector<std::string> arguments = {"--headless", "--script", "data/demo/pet.jsonl"};
    // The tutorial shows on the first start only.
    const std::vector<std::string> again = {"--headless", "--script", "data/demo/pet-again.jsonl"};
    const char* const first[] = {
        "[FrameViewSysDigitalPet] OnTokenAdded result=",
        "[FrameViewSysDigitalPet] PetInfoQueryRequest , url=",
        "/api/user-profile/v1/rest/user/pet/detail result={\"code\":200,\"data\":null",
        "[FrameViewSysDigitalPet] PetInfoAddRequest  result={\"code\":200",
        "\"petType\":\"0\"",
        "[EggElement] OnEggClick ready=False, combo=0",
    };
    const SimulatorRun run = RunSimulator(arguments, folder.path);
    ASSERT_EQ(run.exitCode, 0) << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
    ASSERT_EQ(FirstMissingInOrder(run.log, first), "") << "missing, or out of order";
    EXPECT_EQ(run.log.find("PetInfoQueryRequest faield"), std::string::npos);

    const char* const second[] = {
        "[FrameViewSysDigitalPet] PetInfoQueryRequest , url=",
        "/api/user-profile/v1/rest/user/pet/detail result={\"code\":200,\"data\":{\"id\":\"pet-",
        "[EggElement] OnEggClick ready=False, combo=0",
    };
    const SimulatorRun rerun = RunSimulator(again, folder.path, "again.log");
    ASSERT_EQ(rerun.exitCode, 0) << rerun.log.substr(rerun.log.size() > 4000 ? rerun.log.size() - 4000 : 0);
    ASSERT_EQ(FirstMissingInOrder(rerun.log, second), "") << "missing, or out of order";
    EXPECT_EQ(rerun.log.find("PetInfoAddRequest"), std::string::npos) << "the kept egg, no new one";
}

}  // namespace
}  // namespace dirudu
