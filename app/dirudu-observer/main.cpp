// dirudu-observer: plays the observer phone of a third-person observer session against a wearer
// until the session ends or the given seconds pass, then stops it. Usage:
//   dirudu-observer --services http://127.0.0.1:PORT --user ID --wearer ID --im-port N --rtc-port N
//                   --room HOST:PORT --room-app-id ID --im-app-id N --sound-app-id ID
//                   [--pictures FOLDER] [--seconds N] [--blender]
// The observer account's token comes in DIRUDU_ACCOUNT_TOKEN, out of the command line any user can
// read. Prints each stage it reaches.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "app/dirudu-observer/ObserverPeer.h"

namespace {

const char* StageName(dirudu::ObserverPeer::Stage stage) {
    using Stage = dirudu::ObserverPeer::Stage;
    switch (stage) {
        case Stage::Idle: return "idle";
        case Stage::Invited: return "invited";
        case Stage::Refused: return "refused";
        case Stage::Agreed: return "agreed";
        case Stage::InChannel: return "in channel";
        case Stage::InRoom: return "in room";
        case Stage::Stopped: return "stopped";
        case Stage::Failed: return "failed";
    }
    return "unknown";
}

int Usage() {
    std::fprintf(stderr,
                 "usage: dirudu-observer --services URL --user ID --wearer ID --im-port N --rtc-port N --room HOST:PORT\n"
                 "                       --room-app-id ID --im-app-id N --sound-app-id ID [--pictures FOLDER]\n"
                 "                       [--seconds N] [--blender]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    dirudu::ObserverPeerOptions options;
    double seconds = 60.0;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--services" && hasValue) options.ServicesUrl = argv[++i];
        else if (argument == "--user" && hasValue) options.UserId = argv[++i];
        else if (argument == "--wearer" && hasValue) options.WearerUserId = argv[++i];
        else if (argument == "--im-port" && hasValue) options.ImPort = std::atoi(argv[++i]);
        else if (argument == "--rtc-port" && hasValue) options.RtcPort = std::atoi(argv[++i]);
        else if (argument == "--room" && hasValue) options.RoomNameServer = argv[++i];
        else if (argument == "--room-app-id" && hasValue) options.RoomAppId = argv[++i];
        else if (argument == "--im-app-id" && hasValue) options.ImAppId = std::atoll(argv[++i]);
        else if (argument == "--sound-app-id" && hasValue) options.SoundAppId = argv[++i];
        else if (argument == "--pictures" && hasValue) options.PictureFolder = argv[++i];
        else if (argument == "--seconds" && hasValue) seconds = std::atof(argv[++i]);
        else if (argument == "--blender") options.UseGlassesBlender = true;
        else return Usage();
    }
    if (options.ServicesUrl.empty() || options.UserId.empty() || options.WearerUserId.empty() || options.ImPort <= 0 ||
        options.RtcPort <= 0 || options.RoomNameServer.empty() || !(seconds > 0))
        return Usage();
    if (const char* token = std::getenv("DIRUDU_ACCOUNT_TOKEN")) options.AccountToken = token;
    unsetenv("DIRUDU_ACCOUNT_TOKEN");
    options.WorkFolder = std::filesystem::temp_directory_path() / ("dirudu-observer-" + options.UserId);
    // Two metres in front of the wearer, looking back at it, then round it to either side.
    options.FirstViewer = dirudu::ObserverPose::FacingFrom({0.0f, 0.0f, 2.0f}, {0.0f, 0.0f, 0.0f});
    options.Orbit = dirudu::ObserverPose::Orbit({0.0f, 0.0f, 0.0f}, 2.0f, -20.0f, 20.0f, 9);
    options.RecordAfterSteps = 120;

    dirudu::ObserverPeer peer(options);
    std::string error;
    if (!peer.Start(error)) {
        std::fprintf(stderr, "dirudu-observer: %s\n", error.c_str());
        return 1;
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    dirudu::ObserverPeer::Stage shown = dirudu::ObserverPeer::Stage::Idle;
    while (std::chrono::steady_clock::now() < until) {
        peer.Step();
        if (peer.CurrentStage() != shown) {
            shown = peer.CurrentStage();
            std::printf("observer: %s\n", StageName(shown));
            std::fflush(stdout);
        }
        if (shown == dirudu::ObserverPeer::Stage::Stopped || shown == dirudu::ObserverPeer::Stage::Refused ||
            shown == dirudu::ObserverPeer::Stage::Failed)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    if (peer.CurrentStage() == dirudu::ObserverPeer::Stage::Failed) {
        std::fprintf(stderr, "dirudu-observer: %s\n", peer.Failure().c_str());
        return 1;
    }
    peer.Stop();
    for (const auto& picture : peer.Pictures()) std::printf("picture %s\n", picture.string().c_str());
    return 0;
}
