/*
 * Each test here runs the simulator headless on one sample scene at a time, feeding it a demo
 * script and a fixed number of frames, then judges the finished run by its exit code and the text
 * of its log. The exit code comes first and is asserted, so the log is searched only after a run
 * that ended normally. Error lines are compared with an empty list after the known session states
 * are left out, and what a scene did is read from the messages it logs.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/dirudu/tests/support/SimulatorRun.h"
#include "engine/tests/support/TempFolder.h"

namespace dirudu {
namespace {

using testing::RunSimulator;
using testing::SimulatorRun;

// Gives at most the last 4000 characters, for failure messages. A log of 10000 characters is cut
// at 6000; a shorter one starts at 0, because the unsigned subtraction would otherwise wrap round
// and make substr throw.
std::string Tail(const std::string& log) { return log.substr(log.size() > 4000 ? log.size() - 4000 : 0); }

// Counts by searching again from one character past each hit, so overlapping hits count too: "aa"
// is found twice in "aaa".
int Occurrences(const std::string& log, const std::string& text) {
    int count = 0;
    for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
    return count;
}

// The script's two printed images get one frame each, and one anchored model each.
TEST(InputAndTrackableSamplesRunTest, TheScriptedImagesGetTheirFramesAndMarkers) {
    engine::testing::TempFolder folder;
    const SimulatorRun images =
        RunSimulator({"--headless", "--scene", "ImageTracking", "--script", "data/demo/planes.jsonl", "--frames", "400"}, folder.path);
    ASSERT_EQ(images.exitCode, 0) << Tail(images.log);
    EXPECT_EQ(testing::UnexpectedErrorLines(images.log, testing::kSessionStates), std::vector<std::string>{}) << "the demonstration is about no error";
    // An exact count, so a second visualizer for an image already seen fails the test just as a
    // missing one does.
    EXPECT_EQ(Occurrences(images.log, "Create new TrackingImageVisualizer!"), 2) << Tail(images.log);

    // This run shares the first one's folder, so it names a log of its own.
    const SimulatorRun markers = RunSimulator(
        {"--headless", "--scene", "MarkerDetection", "--script", "data/demo/planes.jsonl", "--frames", "400"}, folder.path, "markers.log");
    ASSERT_EQ(markers.exitCode, 0) << Tail(markers.log);
    EXPECT_EQ(testing::UnexpectedErrorLines(markers.log, testing::kSessionStates), std::vector<std::string>{}) << "the demonstration is about no error";
    EXPECT_EQ(Occurrences(markers.log, "[MarkerDetecter] Get New TrackableImages!! "), 2) << Tail(markers.log);
}

// The laser on the drawing scene's Hands button starts hand tracking for the scripted hands.
TEST(InputAndTrackableSamplesRunTest, TheHandsButtonOfTheDrawingSceneStartsHandTracking) {
    engine::testing::TempFolder folder;
    const SimulatorRun run = RunSimulator(
        {"--headless", "--scene", "Input-HandDrawing", "--script", "data/demo/hand-drawing.jsonl", "--frames", "460"}, folder.path);
    ASSERT_EQ(run.exitCode, 0) << Tail(run.log);
    EXPECT_EQ(testing::UnexpectedErrorLines(run.log, testing::kSessionStates), std::vector<std::string>{}) << "the demonstration is about no error";
    // Both messages must be in the log, but their order is not checked.
    EXPECT_NE(run.log.find("HandTrackingExample: StartHandTracking"), std::string::npos) << Tail(run.log);
    EXPECT_NE(run.log.find("Current Input Source = Hands"), std::string::npos);
}

// The other scenes start by name and run with the planes and images of the script, without an
// error of their own.
TEST(InputAndTrackableSamplesRunTest, TheOtherSampleScenesRunOnTheScriptedWorld) {
    engine::testing::TempFolder folder;
    for (const char* scene : {"Input-ControllerInfo", "Input-Interaction", "PlaneDetection", "PolygonPlaneDetection", "PlaneBoxes"}) {
        // Puts the scene's name into each failure message of this round. A failed assertion leaves
        // the whole test, so the scenes after it are then not run.
        SCOPED_TRACE(scene);
        const SimulatorRun run = RunSimulator(
            {"--headless", "--scene", scene, "--script", "data/demo/planes.jsonl", "--frames", "150"}, folder.path,
            std::string(scene) + ".log");
        ASSERT_EQ(run.exitCode, 0) << Tail(run.log);
        EXPECT_EQ(testing::UnexpectedErrorLines(run.log, testing::kSessionStates), std::vector<std::string>{}) << "the demonstration is about no error";
        EXPECT_EQ(run.log.find("AttachedColliders can not be null"), std::string::npos);
        EXPECT_EQ(run.log.find("[Exception]"), std::string::npos) << Tail(run.log);
    }
}

}  // namespace
}  // namespace dirudu
