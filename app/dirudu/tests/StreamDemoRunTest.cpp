#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/dirudu/tests/support/SimulatorRun.h"
#include "engine/tests/support/TempFolder.h"
#include "imaging/ImageCodec.h"

namespace dirudu {
namespace {

namespace fs = std::filesystem;
using testing::FirstMissingInOrder;

// What the simulator's run must log, in this order: developer mode by the logo, the debug page (by
// the status bar's battery icon), the stream viewer's defaults (the camera's largest picture,
// blended), the viewer found and its room joined, the stream's button turned to its stop, the stop,
// and the status bar's exit with its shut-down question answered.
const char* const kMilestones[] = {
    "Successfully entered developer mode.",
    "[DebugSettingPageView] Opened",
    "[FPStreammingCast] config:blendMode:Blend resolution:1920 x 1080 @ 30Hz",
    "[FPStreammingCast] Get the server result:True ip:127.0.0.1",
    "[FPStreammingCast] Is the server 127.0.0.1 ok? True",
    "[FPStreammingCast] Started Recording Video!",
    "[DebugSettingPageOne] Stream button: StopStream",
    "[FPStreammingCast] Stopped Recording Video!",
    "[DebugSettingPageOne] Stream button: Stream",
    ": Leave Dirudu?",
    "[Main] ShutdownApp: SendBroadcast ai.zelvo.dirudu.space.CLICK_QUIT",
    "[Main] Close Application",
};

// The stream viewer without a window on free loopback ports, writing under the folder.
pid_t StartViewer(const fs::path& folder) {
    return testing::StartProgram({DIRUDU_STREAM_VIEWER_EXECUTABLE, "--headless", "--host", "127.0.0.1", "--discovery-port", "0",
                                  "--session-port", "0", "--rtp-port", "0", "--png-every", "5", "--out", (folder / "viewer").string()},
                                 folder / "viewer.log");
}

TEST(StreamDemoRunTest, DeveloperModeStreamsTheHomeToTheViewerUntilStopped) {
    engine::testing::TempFolder folder;
    // The run's small-eyed world, its services on a port of their own.
    ASSERT_NE(testing::MoveWorldServicesToFreePort(testing::SmallEyedWorld(folder.path)), "");

    const pid_t viewer = StartViewer(folder.path);
    ASSERT_GT(viewer, 0);
    int search = 0, session = 0, rtp = 0;
    testing::WaitUntil(
        [&] {
            const std::string text = testing::ReadText(folder.path / "viewer.log");
            std::sscanf(text.c_str(), "dirudu-stream-viewer: search on udp %d, session on tcp %d, video on rtp %d", &search, &session,
                        &rtp);
            return rtp != 0;
        },
        [viewer] { return testing::ChildEnded(viewer); });
    if (rtp == 0) kill(viewer, SIGKILL);
    ASSERT_NE(rtp, 0) << testing::ReadText(folder.path / "viewer.log");

    const std::string ports = std::to_string(search) + "," + std::to_string(session) + "," + std::to_string(rtp);
    const testing::SimulatorRun run = testing::RunSimulator(
        {"--headless", "--phone", "Developer", "--stream-ports", ports, "--script", "data/demo/stream.jsonl"}, folder.path);
    kill(viewer, SIGTERM);
    int status = 0;
    waitpid(viewer, &status, 0);
    const std::string viewerLog = testing::ReadText(folder.path / "viewer.log");
    const std::string tail = run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
    EXPECT_EQ(run.exitCode, 0) << tail;
    EXPECT_EQ(testing::UnexpectedErrorLines(run.log, testing::kSessionStates), std::vector<std::string>{}) << "the demonstration is about no error";
    ASSERT_TRUE(WIFEXITED(status)) << viewerLog;
    EXPECT_EQ(WEXITSTATUS(status), 0) << viewerLog;
    EXPECT_EQ(FirstMissingInOrder(run.log, kMilestones), "") << tail;
    const std::size_t entered = viewerLog.find("EnterRoom");
    ASSERT_NE(entered, std::string::npos) << viewerLog;
    EXPECT_NE(viewerLog.find("ExitRoom", entered), std::string::npos) << "the stop leaves the room: " << viewerLog;

    // The viewer's pictures blend the home over the colour camera's picture: a good part shows the
    // camera's flat colour, and a good part the home's frames, icons and the page.
    std::vector<fs::path> pictures;
    if (fs::is_directory(folder.path / "viewer"))
        for (const auto& entry : fs::directory_iterator(folder.path / "viewer"))
            if (entry.path().extension() == ".png") pictures.push_back(entry.path());
    ASSERT_GE(pictures.size(), 3u) << viewerLog;
    std::sort(pictures.begin(), pictures.end());
    std::ifstream in(pictures.back(), std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::optional<imaging::Image> picture = imaging::ImageCodec::Decode(bytes);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 1920);
    EXPECT_EQ(picture->height, 1080);
    ASSERT_GE(picture->channels, 3);
    const std::size_t step = static_cast<std::size_t>(picture->channels);
    const int camera[3] = {40, 160, 110};
    std::size_t background = 0, home = 0;
    for (std::size_t i = 0; i + 2 < picture->pixels.size(); i += step) {
        int off = 0;
        for (int c = 0; c < 3; ++c) off = std::max(off, std::abs(picture->pixels[i + static_cast<std::size_t>(c)] - camera[c]));
        if (off <= 16) ++background;
        else if (off >= 48) ++home;
    }
    const std::size_t tenth = picture->pixels.size() / step / 10;
    EXPECT_GT(background, tenth) << "at least 10 % of the picture shows the camera";
    EXPECT_GT(home, tenth) << "at least 10 % of the picture shows the home";
}

}  // namespace
}  // namespace dirudu
