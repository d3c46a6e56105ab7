/*
 * Starts the simulator headless on four diagnostic scenes, chosen by name with a frame count of 20
 * to 40, and judges each run by its exit code and log text alone. Each test makes one temporary
 * folder and passes it to its runs. The exit code is asserted first, because a check that a
 * message is absent would also pass on the log of a run that broke off early. Every search starts
 * at the top of the log, so no order of messages is enforced.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/dirudu/tests/support/SimulatorRun.h"
#include "engine/tests/support/TempFolder.h"

namespace dirudu {
namespace {

using testing::RunSimulator;
using testing::SimulatorRun;

// Keeps failure output short: a log of 4500 characters is cut to start at 500, a shorter one is
// returned whole. The size test must come before the subtraction, which is unsigned and would wrap
// to a huge offset that makes substr throw.
std::string Tail(const std::string& log) { return log.substr(log.size() > 4000 ? log.size() - 4000 : 0); }

// The developer tools' diagnostic scenes start by name and log their checks.
TEST(DiagnosticScenesRunTest, TheDataAndJsonDiagnosticsLogTheirChecksAndTheGlassesPreviewRuns) {
    engine::testing::TempFolder folder;
    const SimulatorRun data = RunSimulator({"--scene", "DataPersistenceExample", "--headless", "--frames", "20"}, folder.path);
    ASSERT_EQ(data.exitCode, 0) << Tail(data.log);
    // Must match the logged message letter for letter, since an absence check passes for any text
    // that is never logged.
    EXPECT_EQ(data.log.find("ivalid value"), std::string::npos) << Tail(data.log);
    EXPECT_EQ(data.log.find("Delete key error!"), std::string::npos);

    const SimulatorRun jsonRun = RunSimulator({"--scene", "JsonDiagnostics", "--headless", "--frames", "20"}, folder.path, "json.log");
    ASSERT_EQ(jsonRun.exitCode, 0) << Tail(jsonRun.log);
    EXPECT_NE(jsonRun.log.find("person:20000 [0]: Person(0, Lovelace Ada)"), std::string::npos) << Tail(jsonRun.log);
    // Stops after the id 1500, so the person's name is left open; the entry with id 0 matched
    // above cannot satisfy it.
    EXPECT_NE(jsonRun.log.find("[0]: Person(1500, "), std::string::npos) << "the stored list";
    EXPECT_NE(jsonRun.log.find("Rect: (x:10.50, y:11.50, width:1920.78, height:1080.67)"), std::string::npos);
    EXPECT_EQ(jsonRun.log.find("did not read back"), std::string::npos);

    const SimulatorRun preview = RunSimulator({"--scene", "GlassesPreviewTest", "--headless", "--frames", "40"}, folder.path, "preview.log");
    ASSERT_EQ(preview.exitCode, 0) << Tail(preview.log);
    EXPECT_NE(preview.log.find("[GlassesStatusPreview] AdjustScale :1 fov:25"), std::string::npos) << Tail(preview.log);
}

// The asset-loading diagnostic finds its bundles where the app installed them, and the cube's
// template and the scene "Light" they name.
TEST(DiagnosticScenesRunTest, TheAssetLoadingDiagnosticShowsTheAvatarAndPlacesTheCubeFromTheShippedBundles) {
    engine::testing::TempFolder folder;
    const SimulatorRun run = RunSimulator({"--scene", "LoadAssetsScript", "--headless", "--frames", "30"}, folder.path);
    ASSERT_EQ(run.exitCode, 0) << Tail(run.log);
    EXPECT_NE(run.log.find("[LoadAssetsScript] Showing avatar_012 from examples/loadassetsexample/avatars"), std::string::npos)
        << Tail(run.log);
    EXPECT_NE(run.log.find("[LoadAssetsScript] Placed Cube at (-4, 0, 0)"), std::string::npos) << Tail(run.log);
    // The prefix with its trailing space catches every message of this scene that starts with the
    // word "No", whatever it names.
    EXPECT_EQ(run.log.find("[LoadAssetsScript] No "), std::string::npos) << Tail(run.log);
}

}  // namespace
}  // namespace dirudu
