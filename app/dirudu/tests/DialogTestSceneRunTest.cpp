#include <gtest/gtest.h>

#include <string>

#include "app/dirudu/tests/support/SimulatorRun.h"
#include "engine/tests/support/TempFolder.h"

namespace dirudu {
namespace {

using testing::RunSimulator;
using testing::SimulatorRun;

int CountOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// The default glasses' controller has one physical button under its touch pad: Home is a click
// with the finger on the pad's lower area, as the parser of that controller reads it. A press of
// the simulator's bare "home" bit is no press of that controller and shows nothing.
TEST(DialogTestSceneRunTest, EachHomeClickOnThePadShowsTheNextSampleDialog) {
    engine::testing::TempFolder folder;
    const std::string script =
        "{\"frame\":1,\"glasses\":\"controller\",\"euler\":[0,0,0],\"buttons\":[]}\n"
        "{\"frame\":60,\"wait\":\"DialogModule: OnLoad\",\"after\":10,\"frames\":1800}\n"
        "{\"frame\":80,\"glasses\":\"controller\",\"buttons\":[\"home\"]}\n"
        "{\"frame\":90,\"glasses\":\"controller\",\"buttons\":[]}\n"
        "{\"frame\":100,\"glasses\":\"controller\",\"touch\":[0,-0.8],\"buttons\":[]}\n"
        "{\"frame\":102,\"glasses\":\"controller\",\"touch\":[0,-0.8],\"buttons\":[\"trigger\"]}\n"
        "{\"frame\":110,\"glasses\":\"controller\",\"touch\":null,\"buttons\":[]}\n"
        "{\"frame\":130,\"glasses\":\"controller\",\"touch\":[0,-0.8],\"buttons\":[]}\n"
        "{\"frame\":132,\"glasses\":\"controller\",\"touch\":[0,-0.8],\"buttons\":[\"trigger\"]}\n"
        "{\"frame\":140,\"glasses\":\"controller\",\"touch\":null,\"buttons\":[]}\n";
    const auto path = folder.Write("dialogs.jsonl", script);
    const SimulatorRun run =
        RunSimulator({"--scene", "DialogTestScene", "--headless", "--frames", "600", "--script", path.string()}, folder.path);
    ASSERT_EQ(run.exitCode, 0) << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
    EXPECT_EQ(CountOf(run.log, "[DialogContainer] Show dialog "), 2) << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
    EXPECT_NE(run.log.find("[DialogContainer] Show dialog 1:"), std::string::npos);
    EXPECT_NE(run.log.find("[DialogContainer] Show dialog 2 (GlassesTemperatureLevel3):"), std::string::npos);
}

}  // namespace
}  // namespace dirudu
