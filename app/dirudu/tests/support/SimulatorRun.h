#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include <DiruduSourceDir.h>

#include "foundation/tests/support/LoopbackPort.h"

extern char** environ;

namespace dirudu::testing {

namespace fs = std::filesystem;

inline constexpr int kSmallEyeWidth = 960;
inline constexpr int kSmallEyeHeight = 540;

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

// Starts the simulator as `make run` runs it without a display, from the source folder, with its
// persistent data under the folder (a later run on the folder finds what an earlier one kept) and
// the extra environment entries; its standard output and error go into one log, logName in the
// folder. The process id, or -1 when it could not start.
inline pid_t StartSimulator(const std::vector<std::string>& arguments, const fs::path& folder,
                            const std::string& logName = "run.log", const std::vector<std::string>& extraEnvironment = {}) {
    std::vector<std::string> argv = {DIRUDU_EXECUTABLE};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environment = {"XDG_DATA_HOME=" + (folder / "data-home").string()};
    environment.insert(environment.end(), extraEnvironment.begin(), extraEnvironment.end());
    return StartProgram(std::move(argv), folder / logName, environment, {"XDG_DATA_HOME"}, DIRUDU_SOURCE_DIR);
}

// Waits for a started simulator, ending it when it hangs past eight minutes, and reads its log.
inline SimulatorRun WaitSimulator(pid_t child, const fs::path& folder, const std::string& logName = "run.log") {
    SimulatorRun run;
    if (child < 0) return run;
    // A run that hangs is ended, and fails, rather than holding the suite. The longest scripted
    // runs take four to five minutes under AddressSanitizer on a loaded machine: a hang is well past that.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(8);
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

// The whole text of a file; empty when it cannot be read.
inline std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The phone's analytics log of a run whose persistent data is under the folder.
inline std::string AnalyticsOf(const fs::path& folder) {
    return ReadText(folder / "data-home" / "dirudu" / "phone" / "analytics.jsonl");
}

// The services' address the embedded world names.
inline constexpr const char* kWorldServices = "http://127.0.0.1:8080";

// Moves the world's services, named in the phone's companion settings, to a free loopback port so
// parallel runs do not meet. The new address, or "" when no port could be had or the world names none.
inline std::string MoveWorldServicesToFreePort(const fs::path& world) {
    const int port = FreeLoopbackPort();
    const fs::path companion = world / "phone" / "companion_settings.json";
    std::string settings = ReadText(companion);
    const std::size_t at = settings.find(kWorldServices);
    if (port <= 0 || at == std::string::npos) return "";
    const std::string address = "http://127.0.0.1:" + std::to_string(port);
    settings.replace(at, std::string(kWorldServices).size(), address);
    std::ofstream(companion) << settings;
    return address;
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

// The capture of the first frame at or after the script's frame, of a run captured every `every`
// frames (from frame 1 on) whose waits held it as the log says.
inline fs::path CaptureAt(const fs::path& captures, const std::string& log, int frame, int every) {
    const int host = frame + WaitedBefore(log, frame);
    const int captured = 1 + (host - 1 + every - 1) / every * every;
    char name[32];
    std::snprintf(name, sizeof name, "glasses_%06d.png", captured);
    return captures / name;
}

// The embedded world copied into the folder, with the Kestrel's displays at a quarter of their pixels:
// the software rasteriser's eyes are most of a frame, and what the run checks does not depend on
// the resolution (the field of view, and so every aim, stays).
// A user's world (data/users/NAME, the default world with that user's phone) is copied the same way.
inline fs::path SmallEyedWorld(const fs::path& folder, const fs::path& source = fs::path(DIRUDU_SOURCE_DIR) / "data") {
    const fs::path world = folder / "world";
    fs::copy(source, world, fs::copy_options::recursive);
    const fs::path profile = world / "glasses" / "Kestrel.json";
    nlohmann::json kestrel = nlohmann::json::parse(std::ifstream(profile));
    for (const char* display : {"LEFT_DISPLAY", "RIGHT_DISPLAY"})
        kestrel["devices"][display]["resolution"] = {kSmallEyeWidth, kSmallEyeHeight};
    std::ofstream(profile) << kestrel.dump(1);
    return world;
}

}  // namespace dirudu::testing
