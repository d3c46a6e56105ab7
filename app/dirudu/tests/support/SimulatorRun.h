#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include <DiruduSourceDir.h>

#include "imaging/ImageCodec.h"

extern char** environ;

namespace dirudu::testing {

namespace fs = std::filesystem;

inline constexpr int kSmallEyeWidth = 960;
inline constexpr int kSmallEyeHeight = 540;
// For a run that reads no picture of its glasses: a sixteenth of the displays' pixels.
inline constexpr int kTinyEyeWidth = 480;
inline constexpr int kTinyEyeHeight = 270;

struct SimulatorRun {
    int exitCode = -1;
    std::string log;
};

// Starts a program of the build with the process's environment, less the entries of the names in
// `replaced`, plus `extraEnvironment`; its standard output and error go into one log file, and it
// runs in workingFolder when one is given. The process id, or -1 when it could not start.
inline pid_t StartProgram(std::vector<std::string> argv, const fs::path& logFile,
                          const std::vector<std::string>& extraEnvironment = {},
                          const std::vector<std::string>& replaced = {}, const char* workingFolder = nullptr) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text(*entry);
        bool keep = true;
        for (const std::string& name : replaced) keep = keep && text.rfind(name + "=", 0) != 0;
        if (keep) environment.push_back(text);
    }
    environment.insert(environment.end(), extraEnvironment.begin(), extraEnvironment.end());
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::vector<char*> args;
    for (std::string& argument : argv) args.push_back(argument.data());
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    if (workingFolder) posix_spawn_file_actions_addchdir_np(&actions, workingFolder);
    pid_t child = -1;
    const int spawned = posix_spawn(&child, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? child : -1;
}

// The whole text of a file; empty when it cannot be read.
inline std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The embedded world copied into the folder, with the Kestrel's displays at a quarter of their pixels:
// the software rasteriser's eyes are most of a frame, and what the run checks does not depend on
// the resolution (the field of view, and so every aim, stays).
// A user's world (data/users/NAME, the default world with that user's phone) is copied the same way.
// A run that reads no picture of its glasses renders them smaller still (kTinyEyeWidth, kTinyEyeHeight).
inline fs::path SmallEyedWorld(const fs::path& folder, const fs::path& source = fs::path(DIRUDU_SOURCE_DIR) / "data",
                               int eyeWidth = kSmallEyeWidth, int eyeHeight = kSmallEyeHeight) {
    const fs::path world = folder / "world";
    fs::copy(source, world, fs::copy_options::recursive);
    const fs::path profile = world / "glasses" / "Kestrel.json";
    nlohmann::json kestrel = nlohmann::json::parse(std::ifstream(profile));
    for (const char* display : {"LEFT_DISPLAY", "RIGHT_DISPLAY"})
        kestrel["devices"][display]["resolution"] = {eyeWidth, eyeHeight};
    std::ofstream(profile) << kestrel.dump(1);
    return world;
}

// The software rasteriser's cost of a frame is mostly the eyes' pixels and their samples: a run
// renders without multisampling (the debug configuration's "antiAliasing": 0 in the persistent
// folder), since no check reads the edges it smooths. Keys the run's configuration sets itself stay.
inline void RenderWithoutMultisampling(const fs::path& folder) {
    const fs::path resources = folder / "data-home" / "dirudu" / "ZVResource";
    fs::create_directories(resources);
    nlohmann::json config = nlohmann::json::parse(ReadText(resources / "Config.json"), nullptr, false);
    if (!config.is_object()) config = nlohmann::json::object();
    if (!config.contains("antiAliasing")) config["antiAliasing"] = 0;
    std::ofstream(resources / "Config.json") << config.dump(1);
}

// Starts the simulator as `make run` runs it without a display, from the source folder, with its
// persistent data under the folder (a later run on the folder finds what an earlier one kept) and
// the extra environment entries; its standard output and error go into one log, logName in the
// folder. Without a "--data" argument it runs on the small-eyed copy of the embedded world (kept in
// the folder for a later run). The process id, or -1 when it could not start.
inline pid_t StartSimulator(const std::vector<std::string>& arguments, const fs::path& folder,
                            const std::string& logName = "run.log", const std::vector<std::string>& extraEnvironment = {}) {
    std::vector<std::string> argv = {DIRUDU_EXECUTABLE};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    if (std::find(arguments.begin(), arguments.end(), "--data") == arguments.end()) {
        const fs::path world = fs::exists(folder / "world") ? folder / "world" : SmallEyedWorld(folder);
        argv.insert(argv.end(), {"--data", world.string()});
    }
    RenderWithoutMultisampling(folder);
    std::vector<std::string> environment = {"XDG_DATA_HOME=" + (folder / "data-home").string()};
    environment.insert(environment.end(), extraEnvironment.begin(), extraEnvironment.end());
    return StartProgram(std::move(argv), folder / logName, environment, {"XDG_DATA_HOME"}, DIRUDU_SOURCE_DIR);
}

// How long a run test lets a program it started go on before taking it for hung. Far above what a
// sanitizer build takes on a heavily loaded machine: a run fails on what it observes, never on
// being slow; this only keeps a real hang from holding the suite.
inline constexpr auto kHangLimit = std::chrono::minutes(40);

// Waits until the condition holds, polling it a few times a second; false when the program it
// waits on ended first (`ended`, if given) or at the hang limit.
template <typename Condition, typename Ended>
inline bool WaitUntil(Condition&& condition, Ended&& ended) {
    const auto deadline = std::chrono::steady_clock::now() + kHangLimit;
    while (!condition()) {
        if (ended() || std::chrono::steady_clock::now() > deadline) return condition();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}
template <typename Condition>
inline bool WaitUntil(Condition&& condition) {
    return WaitUntil(std::forward<Condition>(condition), [] { return false; });
}

// Whether a started child has ended; it is left to be reaped by its waiter.
inline bool ChildEnded(pid_t child) {
    if (child < 0) return true;
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0;
}

// Waits for a started simulator, ending it when it hangs past the hang limit, and reads its log.
inline SimulatorRun WaitSimulator(pid_t child, const fs::path& folder, const std::string& logName = "run.log") {
    SimulatorRun run;
    if (child < 0) return run;
    const auto deadline = std::chrono::steady_clock::now() + kHangLimit;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    std::ifstream in(folder / logName);
    run.log.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}

// Runs the simulator to its end (StartSimulator, then WaitSimulator).
inline SimulatorRun RunSimulator(const std::vector<std::string>& arguments, const fs::path& folder,
                                 const std::string& logName = "run.log") {
    return WaitSimulator(StartSimulator(arguments, folder, logName), folder, logName);
}

// The phone's analytics log of a run whose persistent data is under the folder.
inline std::string AnalyticsOf(const fs::path& folder) {
    return ReadText(folder / "data-home" / "dirudu" / "phone" / "analytics.jsonl");
}

// The services' address the embedded world names.
inline constexpr const char* kWorldServices = "http://127.0.0.1:8080";

// A loopback port for a simulator this test program starts, which must know its services' address
// before it starts (its script names pages by it). The port lies below the range the system hands
// out for port 0 and for outgoing connections, so nothing takes it by chance; tests of parallel
// programs keep apart by a lock file per port, held until this program ends. 0 when none is free.
inline int ReservedLoopbackPort() {
    static constexpr int kFirst = 20000, kCount = 10000;
    const fs::path locks = fs::temp_directory_path() / "dirudu-test-ports";
    std::error_code error;
    fs::create_directories(locks, error);
    const int start = static_cast<int>(getpid() % kCount);
    for (int i = 0; i < kCount; ++i) {
        const int port = kFirst + (start + i) % kCount;
        const int lock = open((locks / (std::to_string(port) + ".lock")).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (lock < 0) continue;
        if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
            close(lock);
            continue;
        }
        // Free now, and kept for this program by the lock (whose descriptor stays open).
        const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int reuse = 1;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        const bool free = probe >= 0 && setsockopt(probe, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse) == 0 &&
                          bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        if (probe >= 0) close(probe);
        if (free) return port;
        close(lock);
    }
    return 0;
}

// Moves the world's services, named in the phone's companion settings, to a reserved loopback port
// so parallel runs do not meet. The new address, or "" when no port could be had or the world names none.
inline std::string MoveWorldServicesToFreePort(const fs::path& world) {
    const int port = ReservedLoopbackPort();
    const fs::path companion = world / "phone" / "companion_settings.json";
    std::string settings = ReadText(companion);
    const std::size_t at = settings.find(kWorldServices);
    if (port <= 0 || at == std::string::npos) return "";
    const std::string address = "http://127.0.0.1:" + std::to_string(port);
    settings.replace(at, std::string(kWorldServices).size(), address);
    std::ofstream(companion) << settings;
    return address;
}

// Lays the account's pet in the services' store of a run whose persistent data is under the folder:
// an egg of the kind, laid now. The wall's pet model stands where it is; some kinds' models stand in
// the laser's way to the panels beside it, so a run that aims there hatches a kind that does not.
inline void LayPet(const fs::path& folder, const std::string& userId, const std::string& kind = "22") {
    const fs::path pets = folder / "data-home" / "dirudu" / "services" / "pet";
    fs::create_directories(pets);
    const long long laid = (static_cast<long long>(std::time(nullptr)) + 11644473600LL) * 10000000LL;
    std::ofstream(pets / (userId + ".json")) << nlohmann::json{{"id", "pet-" + userId}, {"petCode", kind}, {"petDragonInit", nullptr},
                                                              {"petEggInit", std::to_string(laid)}, {"petName", nullptr},
                                                              {"petType", "0"}}
                                                   .dump(1);
}

// The first of the texts that the log lacks, each looked for after the one before it, or an empty
// text when all stand in the log in that order.
template <typename Texts>
inline std::string FirstMissingInOrder(const std::string& log, const Texts& texts) {
    std::size_t at = 0;
    for (const auto& text : texts) {
        const std::size_t found = log.find(text, at);
        if (found == std::string::npos) return text;
        at = found + 1;
    }
    return {};
}

// The log's error lines ("[Error] ", "[Exception] " and "[Assert] " lines) that hold none of the
// expected texts: what a run logs as an error is a fault unless the run is about it.
inline std::vector<std::string> UnexpectedErrorLines(const std::string& log, const std::vector<std::string>& expected = {}) {
    std::vector<std::string> found;
    std::size_t from = 0;
    while (from < log.size()) {
        std::size_t end = log.find('\n', from);
        if (end == std::string::npos) end = log.size();
        const std::string line = log.substr(from, end - from);
        from = end + 1;
        if (line.rfind("[Error] ", 0) != 0 && line.rfind("[Exception] ", 0) != 0 && line.rfind("[Assert] ", 0) != 0) continue;
        bool known = false;
        for (const std::string& text : expected) known = known || line.find(text) != std::string::npos;
        if (!known) found.push_back(line);
    }
    return found;
}

// The session names its state in the error log while it does not run: before its tracking starts
// and after the quit destroyed it. Every run may log these.
inline const std::vector<std::string> kSessionStates = {"[Error] Initialized", "[Error] Destroyed"};
// The camera's capture thread may hand over one more picture while a snapshot's or recording's
// camera stops: the camera logs it as an error and drops it.
inline const std::string kLateCameraPicture = "[Error]camera was not stopped properly, it still sending data.";

// The frames that the script's waits held the run before its own frame came (each held wait
// logs its frames and its own frame).
inline int WaitedBefore(const std::string& log, int frame) {
    static const std::string kHeld = "[SimulatorScript] waited ";
    int waited = 0;
    for (std::size_t at = log.find(kHeld); at != std::string::npos; at = log.find(kHeld, at + 1)) {
        int frames = 0, own = 0;
        if (std::sscanf(log.c_str() + at + kHeld.size(), "%d frames at frame %d", &frames, &own) == 2 && own < frame)
            waited += frames;
    }
    return waited;
}

// The share of the image's pixels, sampled every fourth row and column between the rows and
// columns given, that are not dark (a channel above 60).
inline double LitShare(const imaging::Image& image, int fromX, int toX, int fromY, int toY) {
    int lit = 0, all = 0;
    for (int y = fromY; y < toY; y += 4)
        for (int x = fromX; x < toX; x += 4) {
            const std::uint8_t* pixel = image.pixels.data() + (static_cast<std::size_t>(y) * image.width + x) * 4;
            ++all;
            lit += pixel[0] > 60 || pixel[1] > 60 || pixel[2] > 60 ? 1 : 0;
        }
    return all ? static_cast<double>(lit) / all : 0.0;
}

// A capture's picture, decoded; none when the file is missing or is no picture.
inline std::optional<imaging::Image> ReadCapture(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return imaging::ImageCodec::Decode(bytes);
}

// The capture of the first frame at or after the script's frame, of a run captured every `every`
// frames (from frame 1 on) whose waits held it as the log says.
inline fs::path CaptureAt(const fs::path& captures, const std::string& log, int frame, int every) {
    const int host = frame + WaitedBefore(log, frame);
    const int captured = 1 + (host - 1 + every - 1) / every * every;
    char name[32];
    std::snprintf(name, sizeof name, "glasses_%06d.png", captured);
    return captures / name;
}

// What the simulator's look check (--look-check) logged for one of the script's frames: the panels
// it saw and its findings, each finding without its rectangles ("A | B" for an overlap, the pair
// in name order,
// "solid picture: PATH" for a picture of one colour).
struct LookAt {
    bool checked = false;
    std::string panels;
    std::vector<std::string> findings;
};
inline LookAt LookCheckAt(const std::string& log, int frame) {
    LookAt look;
    const std::string prefix = "[LookCheck] frame " + std::to_string(frame);
    const auto bare = [](std::string text) {
        // The rectangles stand in parentheses after each path.
        for (std::size_t open = text.find(" ("); open != std::string::npos; open = text.find(" (")) {
            const std::size_t close = text.find(')', open);
            if (close == std::string::npos) break;
            text.erase(open, close + 1 - open);
        }
        return text;
    };
    std::size_t from = 0;
    while (from < log.size()) {
        std::size_t end = log.find('\n', from);
        if (end == std::string::npos) end = log.size();
        const std::string line = log.substr(from, end - from);
        from = end + 1;
        if (line.rfind(prefix, 0) != 0) continue;
        const std::string rest = line.substr(prefix.size());
        if (rest.rfind(" panels: ", 0) == 0) {
            look.panels = rest.substr(9);
        } else if (rest.rfind(" overlap: ", 0) == 0) {
            // The pair in name order.
            const std::string pair = bare(rest.substr(10));
            const std::size_t bar = pair.find(" | ");
            std::string a = pair.substr(0, bar), b = bar == std::string::npos ? std::string() : pair.substr(bar + 3);
            if (b < a) std::swap(a, b);
            look.findings.push_back(a + " | " + b);
        } else if (rest.rfind(" solid picture: ", 0) == 0) {
            look.findings.push_back("solid picture: " + bare(rest.substr(16)));
        } else if (rest.rfind(": ", 0) == 0) {
            look.checked = true;
        }
    }
    return look;
}

// An overlap or solid picture a run is known to show at a checked frame (0: at every one), with
// why it stays: the finding's text as LookCheckAt gives it.
struct KnownLook {
    int frame = 0;
    std::string finding;
    std::string why;
};
// The overlap the look check finds at every frame that shows the home in edit mode: the recycle
// area under the icon pages before the wall's application frames.
inline const std::vector<KnownLook> kHomeLayersOverEachOther = {
    {0, "Anchor/CircleLayout_Root/HomeFrame_WrapAppInfo | MainMenuView/IconPageView/HomeUIPanels/AppIconsRecycleAreaView_common",
     "edit mode's recycle area under the icon pages covers the wall's application frames, being placed"},
};
// The known looks of both lists.
inline std::vector<KnownLook> Joined(std::vector<KnownLook> first, const std::vector<KnownLook>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}
// The findings of a checked frame that are not known.
inline std::vector<std::string> UnknownLookFindings(const LookAt& look, int frame, const std::vector<KnownLook>& known) {
    std::vector<std::string> unknown;
    for (const std::string& finding : look.findings)
        if (std::none_of(known.begin(), known.end(),
                         [&](const KnownLook& k) { return (k.frame == 0 || k.frame == frame) && k.finding == finding; }))
            unknown.push_back(finding);
    return unknown;
}

// A frame of the script for the look check, and a panel it must see there (a part of the panel's
// path): what the frame is about.
struct LookFrame {
    int frame = 0;
    std::string panel;
};
// The "--look-check" argument for the frames.
inline std::string LookCheckArgument(const std::vector<LookFrame>& frames) {
    std::string argument;
    for (const LookFrame& look : frames) argument += (argument.empty() ? "" : ",") + std::to_string(look.frame);
    return argument;
}
// What the look check of a run found amiss at the frames, none when all is well: "frame N: not
// checked" when it logged nothing there, "frame N: no PANEL among: ..." when the frame's panel was
// not seen, and "frame N: FINDING" for each finding that is not known.
inline std::vector<std::string> LookProblems(const std::string& log, const std::vector<LookFrame>& frames,
                                             const std::vector<KnownLook>& known) {
    std::vector<std::string> problems;
    for (const LookFrame& look : frames) {
        const std::string at = "frame " + std::to_string(look.frame) + ": ";
        const LookAt seen = LookCheckAt(log, look.frame);
        if (!seen.checked) {
            problems.push_back(at + "not checked");
            continue;
        }
        if (seen.panels.find(look.panel) == std::string::npos) problems.push_back(at + "no " + look.panel + " among: " + seen.panels);
        for (const std::string& finding : UnknownLookFindings(seen, look.frame, known)) problems.push_back(at + finding);
    }
    return problems;
}

// Keeps a capture as one of the README's pictures (scripts/make-readme-pictures into
// docs/pictures): its left eye when `eye`, at half size when `small`. The script's exit code.
inline int KeepReadmePicture(const fs::path& capture, const std::string& name, bool eye, bool small, const fs::path& log) {
    std::vector<std::string> argv = {"/usr/bin/env", "python3", std::string(DIRUDU_SOURCE_DIR) + "/scripts/make-readme-pictures",
                                     capture.string(), name};
    if (eye) argv.push_back("--eye");
    if (small) argv.push_back("--small");
    const pid_t child = StartProgram(argv, log);
    if (child < 0) return -1;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace dirudu::testing
