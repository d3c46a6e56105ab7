/*
 * Starts the simulator once for each sample scene in a table and judges the run by its exit code
 * and its log. Each case gets its own temporary folder and world, moves that world's services to a
 * free port, and only then launches the scene for 150 frames. The table at the end supplies both
 * the scene names and the log lines to look for.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/dirudu/tests/support/SimulatorRun.h"
#include "engine/tests/support/TempFolder.h"

namespace dirudu {
namespace {

using testing::RunSimulator;
using testing::SimulatorRun;

// A log of 10000 characters is cut to start at 6000; one of 4000 or fewer is kept whole, since the
// unsigned subtraction would otherwise wrap round.
std::string Tail(const std::string& log) { return log.substr(log.size() > 4000 ? log.size() - 4000 : 0); }

struct SampleScene {
    // Passed to --scene as it stands, and also the base of the log's file name and of the case's
    // name, so it must be unique in the table.
    std::string name;
    std::vector<std::string> lines;  // what it logs
};

// GoogleTest finds this by argument-dependent lookup and prints the scene's name for the parameter
// instead of its raw bytes.
void PrintTo(const SampleScene& scene, std::ostream* out) { *out << scene.name; }

// The tracking, display, enterprise and sensor sample scenes, each a run of its own so that they
// run side by side.
class TrackingDisplaySensorScenesRunTest : public ::testing::TestWithParam<SampleScene> {};

// A sample scene starts by name, runs on the simulated glasses without an error of its own and,
// where it logs, writes its line.
TEST_P(TrackingDisplaySensorScenesRunTest, EachSampleSceneStartsByNameAndRuns) {
    const SampleScene& scene = GetParam();
    engine::testing::TempFolder folder;
    const std::filesystem::path world = testing::SmallEyedWorld(folder.path);
    ASSERT_NE(testing::MoveWorldServicesToFreePort(world), "") << "the world names its services on a free port";
    const SimulatorRun run =
        RunSimulator({"--scene", scene.name, "--headless", "--frames", "150", "--data", world.string()}, folder.path, scene.name + ".log");
    ASSERT_EQ(run.exitCode, 0) << scene.name << "\n" << Tail(run.log);
    // The lines may stand anywhere in the log, in any order; an empty list checks nothing here.
    for (const std::string& line : scene.lines) EXPECT_NE(run.log.find(line), std::string::npos) << scene.name << ": " << line;
    // Only the doubled marker fails the case; a single [Error] passes.
    EXPECT_EQ(run.log.find("[Error] [Error]"), std::string::npos) << scene.name << "\n" << Tail(run.log);
    EXPECT_EQ(run.log.find("not found"), std::string::npos) << scene.name << "\n" << Tail(run.log);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, TrackingDisplaySensorScenesRunTest,
    ::testing::Values(
        SampleScene{"Tracking-ChangeMode", {"[Info]deviceType:ZelvoKestrel, tracking_six_dof:True", "[Info][SessionEventsListener] OnHMDPoseReady."}},
        SampleScene{"Tracking-HeadFollow", {"[CameraSmoothFollow] Start: SmoothFollowPanel"}},
        SampleScene{"Tracking-SlamProvider", {"[Info][ZVHMDPoseTracker] RegisterSlamProvider"}},
        SampleScene{"Display-PupilDistance", {}},
        SampleScene{"Display-RenderStandalone", {"[Info][ZVRender] StartUp Finish"}},
        SampleScene{"Display-SwitchPlaneDetect", {}},
        SampleScene{"Display-Focus", {"time cost a frame:"}},
        SampleScene{"Display-ColoredPen", {}},
        SampleScene{"Display-RecyclableToys", {}},
        SampleScene{"Enterprise-GlassesInfo", {}},
        SampleScene{"Sensors-GrayCamera", {"[ZVCoord] device=LeftGrayCamera"}},
        SampleScene{"Sensors-ImuData", {}},
        SampleScene{"Sensors-Magnetic", {"[Info][magnetic] Pose :"}},
        SampleScene{"Sensors-IMUCalibration", {}}),
    [](const ::testing::TestParamInfo<SampleScene>& info) {
        std::string name = info.param.name;
        // GoogleTest takes only letters, digits and underscores in a case's name, so Display-Focus
        // becomes Display_Focus.
        for (char& c : name)
            if (c == '-') c = '_';
        return name;
    });

}  // namespace
}  // namespace dirudu
