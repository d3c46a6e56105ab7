#include <gtest/gtest.h>

#include <string>

#include "app/dirudu/tests/support/SimulatorRun.h"
#include "engine/tests/support/TempFolder.h"

namespace dirudu {
namespace {

using testing::FirstMissingInOrder;
using testing::RunSimulator;
using testing::SimulatorRun;

// The launcher's rows stand 18 m ahead; the laser aimed at the first row's third tile (the default
// phone's Email) clicks it, and the package starts in a new virtual display.
TEST(PackageLauncherRunTest, AClickOnATileStartsItsPackageInANewDisplay) {
    engine::testing::TempFolder folder;
    const std::string script =
        "{\"frame\":1,\"glasses\":\"pose\",\"at\":0,\"position\":[0,0,0],\"euler\":[0,0,0]}\n"
        "{\"frame\":1,\"glasses\":\"controller\",\"euler\":[0,0,0],\"buttons\":[]}\n"
        "{\"frame\":100,\"glasses\":\"controller\",\"euler\":[2.8,3.5,0]}\n"
        "{\"frame\":120,\"glasses\":\"controller\",\"touch\":[0.1,0.1],\"buttons\":[\"trigger\"]}\n"
        "{\"frame\":126,\"glasses\":\"controller\",\"touch\":null,\"buttons\":[]}\n";
    const auto path = folder.Write("launcher.jsonl", script);
    const SimulatorRun run =
        RunSimulator({"--scene", "PackageLauncher", "--headless", "--frames", "200", "--script", path.string()}, folder.path);
    ASSERT_EQ(run.exitCode, 0) << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
    const char* const milestones[] = {"OnClickAppItem", "requestLaunchApp:com.android.email",
                                      "[Phone] I/LaunchService: started com.android.email on display 1 (1080x1920)"};
    EXPECT_EQ(FirstMissingInOrder(run.log, milestones), "") << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
    EXPECT_EQ(run.log.find("[IconEntity] SetupPakage"), std::string::npos) << "every default tile has its picture";
}

}  // namespace
}  // namespace dirudu
