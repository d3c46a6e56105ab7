#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/dirudu-observer/ObserverPeer.h"
#include "app/dirudu/tests/support/SimulatorRun.h"
#include "engine/tests/support/TempFolder.h"
#include "imaging/ImageCodec.h"

namespace dirudu {
namespace {

namespace fs = std::filesystem;
using testing::FirstMissingInOrder;

constexpr const char* kObserverId = "zv-10002";
constexpr const char* kObserverToken = "token-of-the-observer-demo-0002";

// What the wearer's run must log, in this order: the observer's invitation, the laser's agree,
// the channel and the room named after it, the renderer and the answer, the connected panel, the
// panel's break and the channel left.
const char* const kMilestones[] = {
    "[LoadingScene] Load Main Scene Complete...",
    "[TutorialModule] CloseTutorial",
    "[IMCommand] Execute {\"msgId\":1",
    "[AnswerInvite] True",
    "[IMCommand] Execute {\"msgId\":3",
    "[share] OnJoinChannelSuccessHandler: channelName=",
    "[PhotonConnection] OnCreatedRoom",
    "[ServerPlayer] created",
    "[AnswerCreateRoom] True",
    "[StatusUI] tview_connected",
    "[StopCommand] the observer session stopped",
    "AgoraEngine::OnLeaveChannelHandler",
    "[Main] Close Application",
};

// The services' line of the run: base address, messaging port, channel relay port, room server
// and room application id; empty until the line is there.
std::vector<std::string> Endpoints(const std::string& log) {
    const std::size_t at = log.find("dirudu: services ");
    if (at == std::string::npos) return {};
    const std::size_t end = log.find('\n', at);
    if (end == std::string::npos) return {};
    std::istringstream words(log.substr(at, end - at));
    std::vector<std::string> parts;
    for (std::string word; words >> word;) parts.push_back(word);
    // dirudu: services URL im HOST:PORT rtc HOST:PORT room HOST:PORT room-app ID
    if (parts.size() != 11) return {};
    const auto port = [](const std::string& address) { return address.substr(address.rfind(':') + 1); };
    return {parts[2], port(parts[4]), port(parts[6]), parts[8], parts[10]};
}

TEST(ObserverDemoRunTest, AnObserverPhoneFilmsTheWearerUntilTheStatusPanelsBreak) {
    engine::testing::TempFolder folder;
    const fs::path world = testing::SmallEyedWorld(folder.path);
    ASSERT_NE(testing::MoveWorldServicesToFreePort(world), "") << "the world names its services on a free port";
    const pid_t simulator =
        testing::StartSimulator({"--headless", "--data", world.string(), "--script", "data/demo/observer.jsonl"}, folder.path,
                                "run.log", {std::string("DIRUDU_ACCOUNT_TOKENS=") + kObserverId + "=" + kObserverToken});
    ASSERT_GT(simulator, 0);

    // The observer phone reaches the wearer's services once they are up and plays its side once
    // the wearer is past the tutorial.
    std::vector<std::string> found;
    std::string log;
    const auto until = std::chrono::steady_clock::now() + testing::kHangLimit;
    testing::WaitUntil(
        [&] {
            log = testing::ReadText(folder.path / "run.log");
            found = Endpoints(log);
            return !found.empty() && log.find("[TutorialModule] CloseTutorial") != std::string::npos;
        },
        [simulator] { return testing::ChildEnded(simulator); });
    ASSERT_FALSE(found.empty()) << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
    ObserverPeerOptions options;
    options.ServicesUrl = found[0];
    options.ImPort = std::stoi(found[1]);
    options.RtcPort = std::stoi(found[2]);
    options.RoomNameServer = found[3];
    options.RoomAppId = found[4];
    options.AccountToken = kObserverToken;
    options.UserId = kObserverId;
    options.WearerUserId = "zv-10001";
    options.ImAppId = 1400000001;
    options.SoundAppId = "d1r0d0a9e5c24f6b";
    options.WorkFolder = folder.path / "observer";
    options.PictureFolder = folder.path / "pictures";
    // Half a metre behind the wearer, looking past it at the home, then a little to either side.
    options.FirstViewer = ObserverPose::FacingFrom({0, 0, -0.5f}, {0, 0, 0});
    options.Orbit = ObserverPose::Orbit({0, 0, 0}, 0.5f, 175.0f, 185.0f, 3);
    // Pictures a few seconds apart, the last well into the session.
    options.PictureEverySteps = 150;
    // A small camera keeps the software rasteriser's second view of the home cheap.
    options.Width = 320;
    options.Height = 180;
    ObserverPeer peer(options);
    std::string error;
    ASSERT_TRUE(peer.Start(error)) << error;
    // Until the wearer's break reaches the observer, or the wearer's run is over.
    for (int step = 0; std::chrono::steady_clock::now() < until && peer.CurrentStage() != ObserverPeer::Stage::Stopped &&
                       peer.CurrentStage() != ObserverPeer::Stage::Failed;
         ++step) {
        peer.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
        if (step % 60 == 0 &&
            testing::ReadText(folder.path / "run.log").find("[Main] Close Application") != std::string::npos)
            break;
    }
    const ObserverPeer::Stage reached = peer.CurrentStage();
    const testing::SimulatorRun run = testing::WaitSimulator(simulator, folder.path);
    ASSERT_EQ(run.exitCode, 0) << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
    EXPECT_EQ(testing::UnexpectedErrorLines(run.log, testing::kSessionStates), std::vector<std::string>{}) << "the demonstration is about no error";
    EXPECT_EQ(FirstMissingInOrder(run.log, kMilestones), "") << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
    ASSERT_EQ(reached, ObserverPeer::Stage::Stopped) << peer.Failure();
    EXPECT_NE(run.log.find("channelName=" + peer.ChannelName()), std::string::npos) << "the room is named after the channel";
    EXPECT_EQ(peer.Signals().front(), 2);
    EXPECT_EQ(peer.Signals().back(), 8) << "the wearer's break tells the observer";

    // The pictures show the home from half a metre behind the wearer: its frames and icons, which
    // rotate their pictures, fill a good part of them. (Which side a thing of known colour lands on
    // is checked in-process by the share's session test.)
    ASSERT_FALSE(peer.Pictures().empty());
    std::ifstream in(peer.Pictures().back(), std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::optional<imaging::Image> picture = imaging::ImageCodec::Decode(bytes);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 1280);
    EXPECT_EQ(picture->height, 720);
    std::size_t lit = 0;
    for (std::size_t i = 0; i < picture->pixels.size(); i += 4)
        if (picture->pixels[i] + picture->pixels[i + 1] + picture->pixels[i + 2] > 90) ++lit;
    EXPECT_GT(lit, picture->pixels.size() / 4 / 50) << "at least 2 % of the picture shows the home";
}

}  // namespace
}  // namespace dirudu
