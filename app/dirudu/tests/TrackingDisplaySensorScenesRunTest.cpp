#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/dirudu/tests/support/SimulatorRun.h"
#include "engine/tests/support/TempFolder.h"

namespace dirudu {
namespace {

using testing::RunSimulator;
using testing::SimulatorRun;

std::string Tail(const std::string& log) { return log.substr(log.size() > 4000 ? log.size() - 4000 : 0); }

// Each tracking, display, enterprise and sensor sample scene starts by name, runs on the simulated
// glasses without an error of its own and, where it logs, writes its line.
TEST(TrackingDisplaySensorScenesRunTest, EachSampleSceneStartsByNameAndRuns) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> scenes = {
        {"Tracking-ChangeMode", {"[Info]deviceType:ZelvoKestrel, tracking_six_dof:True", "[Info][SessionEventsListener] OnHMDPoseReady."}},
        {"Tracking-HeadFollow", {"[CameraSmoothFollow] Start: SmoothFollowPanel"}},
        {"Tracking-SlamProvider", {"[Info][ZVHMDPoseTracker] RegisterSlamProvider"}},
        {"Display-PupilDistance", {}},
        {"Display-RenderStandalone", {"[Info][ZVRender] StartUp Finish"}},
        {"Display-SwitchPlaneDetect", {}},
        {"Display-Focus", {"time cost a frame:"}},
        {"Display-ColoredPen", {}},
        {"Display-RecyclableToys", {}},
        {"Enterprise-GlassesInfo", {}},
        {"Sensors-GrayCamera", {"[ZVCoord] device=LeftGrayCamera"}},
        {"Sensors-ImuData", {}},
        {"Sensors-Magnetic", {"[Info][magnetic] Pose :"}},
        {"Sensors-IMUCalibration", {}},
    };
    engine::testing::TempFolder folder;
    for (const auto& [scene, lines] : scenes) {
        const SimulatorRun run = RunSimulator({"--scene", scene, "--headless", "--frames", "150"}, folder.path, scene + ".log");
        ASSERT_EQ(run.exitCode, 0) << scene << "\n" << Tail(run.log);
        for (const std::string& line : lines) EXPECT_NE(run.log.find(line), std::string::npos) << scene << ": " << line;
        EXPECT_EQ(run.log.find("[Error] [Error]"), std::string::npos) << scene << "\n" << Tail(run.log);
        EXPECT_EQ(run.log.find("not found"), std::string::npos) << scene << "\n" << Tail(run.log);
    }
}

}  // namespace
}  // namespace dirudu
