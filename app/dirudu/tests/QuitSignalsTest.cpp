#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/tests/support/TempFolder.h"
#include <DiruduSourceDir.h>

extern char** environ;

namespace dirudu {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The headless simulator, run as `make run` runs it, with its persistent data in a folder of its
// own; its standard output and error come through one pipe.
class SimulatorProcess {
public:
    explicit SimulatorProcess(const fs::path& folder) {
        std::vector<std::string> environment;
        for (char** entry = environ; *entry; ++entry)
            if (std::string(*entry).rfind("XDG_DATA_HOME=", 0) != 0) environment.emplace_back(*entry);
        environment.push_back("XDG_DATA_HOME=" + (folder / "data-home").string());
        std::vector<char*> envp;
        for (std::string& entry : environment) envp.push_back(entry.data());
        envp.push_back(nullptr);
        std::vector<std::string> argv = {DIRUDU_EXECUTABLE, "--headless", "--frames", "100000000"};
        std::vector<char*> args;
        for (std::string& argument : argv) args.push_back(argument.data());
        args.push_back(nullptr);

        int output[2];
        if (pipe2(output, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
        posix_spawn_file_actions_addchdir_np(&actions, DIRUDU_SOURCE_DIR);
        const int spawned = posix_spawn(&m_Pid, args[0], &actions, nullptr, args.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        close(output[1]);
        m_Output = output[0];
        if (spawned != 0) m_Pid = -1;
        else m_Exit = static_cast<int>(syscall(SYS_pidfd_open, m_Pid, 0));
    }
    ~SimulatorProcess() {
        if (m_Pid > 0 && !m_Reaped) {
            kill(m_Pid, SIGKILL);
            waitpid(m_Pid, nullptr, 0);
        }
        if (m_Output >= 0) close(m_Output);
        if (m_Exit >= 0) close(m_Exit);
    }
    bool started() const { return m_Pid > 0 && m_Exit >= 0; }
    pid_t pid() const { return m_Pid; }
    const std::string& output() const { return m_Text; }

    // Reads the output until it holds text; false at the deadline or the process's end.
    bool ReadUntil(const std::string& text, Clock::time_point deadline) {
        while (m_Text.find(text) == std::string::npos)
            if (!Pump(deadline) || Exited()) return m_Text.find(text) != std::string::npos;
        return true;
    }
    // Reads the output until the process ends; false at the deadline.
    bool WaitForExit(Clock::time_point deadline) {
        while (!Exited())
            if (!Pump(deadline)) return false;
        return true;
    }
    // The exit status once ended, then the output to its end.
    int Reap() {
        int status = 0;
        waitpid(m_Pid, &status, 0);
        m_Reaped = true;
        while (Pump(Clock::now() + std::chrono::seconds(5)) && m_Output >= 0) {
        }
        return status;
    }

private:
    bool Exited() const {
        pollfd exit{m_Exit, POLLIN, 0};
        return poll(&exit, 1, 0) == 1;
    }
    // One wait for output or the end; false at the deadline or the output's end.
    bool Pump(Clock::time_point deadline) {
        if (m_Output < 0) return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd fds[2] = {{m_Output, POLLIN, 0}, {m_Exit, POLLIN, 0}};
        if (poll(fds, 2, static_cast<int>(left)) <= 0) return false;
        if (fds[0].revents & (POLLIN | POLLHUP)) {
            char buffer[65536];
            const ssize_t got = read(m_Output, buffer, sizeof buffer);
            if (got <= 0) {
                close(m_Output);
                m_Output = -1;
                return false;
            }
            m_Text.append(buffer, static_cast<std::size_t>(got));
        }
        return true;
    }

    pid_t m_Pid = -1;
    int m_Output = -1;
    int m_Exit = -1;
    bool m_Reaped = false;
    std::string m_Text;
};

TEST(QuitSignalsTest, TermAndIntQuitTheHeadlessRunThroughItsCloseStepPromptly) {
    struct Case {
        int signal;
        int exitCode;
        const char* line;
    } cases[] = {
        {SIGTERM, 0, "[QuitSignals] SIGTERM received: quitting"},
        {SIGINT, 130, "[QuitSignals] SIGINT received: quitting"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        engine::testing::TempFolder folder;
        SimulatorProcess run(folder.path);
        ASSERT_TRUE(run.started());
        ASSERT_TRUE(run.ReadUntil("HomeModule: OnLoad", Clock::now() + std::chrono::minutes(10)))
            << run.output();
        // Once the home is up. A quit that hangs is ended (and the test fails on the signal) well past
        // what a loaded machine takes; how promptly the quit came is read in the run's own frames.
        ASSERT_EQ(kill(run.pid(), c.signal), 0);
        if (!run.WaitForExit(Clock::now() + std::chrono::minutes(5))) kill(run.pid(), SIGKILL);
        const int status = run.Reap();
        const std::string& log = run.output();
        ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal: " << log.substr(log.size() > 2000 ? log.size() - 2000 : 0);
        EXPECT_EQ(WEXITSTATUS(status), c.exitCode);
        const std::size_t quit = log.find(c.line);
        ASSERT_NE(quit, std::string::npos);
        EXPECT_NE(log.find("[Main] Close Application", quit), std::string::npos) << "the close step ran";
        // The host stops after the frame that saw the signal: the summary counts no frame past it.
        int signalled = -1, frames = -1;
        ASSERT_EQ(std::sscanf(log.c_str() + quit + std::string(c.line).size(), " at frame %d", &signalled), 1) << log.substr(quit);
        const std::size_t summary = log.find("dirudu: ", quit);
        ASSERT_NE(summary, std::string::npos) << "the summary was written";
        ASSERT_EQ(std::sscanf(log.c_str() + summary, "dirudu: %d frames, frame CPU time mean ", &frames), 1) << log.substr(summary);
        EXPECT_EQ(frames, signalled) << "frames run after the signal's";
        std::ifstream analytics(folder.path / "data-home" / "dirudu" / "phone" / "analytics.jsonl");
        const std::string events((std::istreambuf_iterator<char>(analytics)), std::istreambuf_iterator<char>());
        EXPECT_NE(events.find("\"vezaruvuzer_application_quit\""), std::string::npos) << "the close step's event was kept";
    }
}

}  // namespace
}  // namespace dirudu
