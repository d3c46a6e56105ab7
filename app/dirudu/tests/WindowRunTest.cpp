#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/dirudu/tests/support/SimulatorRun.h"
#include "engine/tests/support/TempFolder.h"
#include "imaging/ImageCodec.h"
#include <DiruduSourceDir.h>

// Last: Xlib's macros (None, Bool, Status) would rename words of the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

namespace dirudu {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::optional<fs::path> FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    for (std::size_t start = 0; start <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const fs::path candidate = fs::path(folders.substr(start, end - start)) / name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return std::nullopt;
}

// A child process that dies with the test (even one that crashes) and is killed when this ends.
// Its standard output and error are collected as its log.
class Child {
public:
    // extraEnvironment entries replace the test's own of the same name; keepFd stays open in the child.
    Child(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnvironment,
          const fs::path& folder, int keepFd = -1) {
        std::vector<std::string> environment;
        for (char** entry = environ; *entry; ++entry) {
            const std::string line = *entry;
            bool replaced = false;
            for (const std::string& extra : extraEnvironment)
                replaced = replaced || line.rfind(extra.substr(0, extra.find('=') + 1), 0) == 0;
            if (!replaced) environment.push_back(line);
        }
        environment.insert(environment.end(), extraEnvironment.begin(), extraEnvironment.end());
        std::vector<char*> envp, args;
        for (std::string& entry : environment) envp.push_back(entry.data());
        envp.push_back(nullptr);
        std::vector<std::string> arguments = argv;
        for (std::string& argument : arguments) args.push_back(argument.data());
        args.push_back(nullptr);
        int out[2];
        if (pipe2(out, O_CLOEXEC) != 0) return;
        m_Pid = fork();
        if (m_Pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(out[1], STDOUT_FILENO);
            dup2(out[1], STDERR_FILENO);
            if (keepFd >= 0) fcntl(keepFd, F_SETFD, 0);
            if (chdir(folder.c_str()) != 0) _exit(126);
            execve(args[0], args.data(), envp.data());
            _exit(127);
        }
        close(out[1]);
        if (m_Pid < 0) {
            close(out[0]);
            return;
        }
        m_Reader = std::thread([this, fd = out[0]] {
            char buffer[4096];
            for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
                std::lock_guard lock(m_Mutex);
                m_Log.append(buffer, static_cast<std::size_t>(n));
                m_Changed.notify_all();
            }
            close(fd);
            std::lock_guard lock(m_Mutex);
            m_Ended = true;
            m_Changed.notify_all();
        });
    }
    ~Child() {
        // Asked first, so the X server takes its lock file and socket away; killed if it lingers.
        if (m_Pid > 0 && !m_Exited) {
            kill(m_Pid, SIGTERM);
            if (!WaitForExit(std::chrono::seconds(5))) {
                kill(m_Pid, SIGKILL);
                waitpid(m_Pid, nullptr, 0);
            }
        }
        if (m_Reader.joinable()) m_Reader.join();
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool started() const { return m_Pid > 0; }
    // Its output has closed: it ended, or is ending.
    bool ended() const {
        std::lock_guard lock(m_Mutex);
        return m_Ended;
    }
    std::string log() const {
        std::lock_guard lock(m_Mutex);
        return m_Log;
    }
    // Waits for text in the log from offset on; its position after the text, or nothing by the deadline.
    std::optional<std::size_t> WaitForLog(const std::string& text, std::size_t from, Clock::duration within) {
        std::unique_lock lock(m_Mutex);
        std::size_t found = std::string::npos;
        m_Changed.wait_for(lock, within, [&] { return (found = m_Log.find(text, from)) != std::string::npos || m_Ended; });
        if (found == std::string::npos) return std::nullopt;
        return found + text.size();
    }
    // The exit code once the process ended by itself within the time, else nothing.
    std::optional<int> WaitForExit(Clock::duration within) {
        const auto deadline = Clock::now() + within;
        int status = 0;
        for (;;) {
            const pid_t done = waitpid(m_Pid, &status, WNOHANG);
            if (done == m_Pid) break;
            if (done < 0 || Clock::now() > deadline) return std::nullopt;
            std::unique_lock lock(m_Mutex);
            m_Changed.wait_for(lock, std::chrono::milliseconds(50));
        }
        m_Exited = true;
        if (m_Reader.joinable()) m_Reader.join();
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    pid_t m_Pid = -1;
    bool m_Exited = false;
    std::thread m_Reader;
    mutable std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::string m_Log;
    bool m_Ended = false;
};

// What the window shows, RGB rows from the top.
struct Shot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
    const std::uint8_t* At(int x, int y) const { return rgb.data() + (static_cast<std::size_t>(y) * width + x) * 3; }
};

int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }

// The test's own connection to the X server: finds the simulator's window, reads its pixels,
// sizes it and sends it the window manager's close message.
class XClient {
public:
    explicit XClient(const std::string& display) : m_Display(XOpenDisplay(display.c_str())) {
        // A window that goes away under a request is no reason to end the test.
        XSetErrorHandler(&IgnoreXErrors);
    }
    ~XClient() {
        if (m_Display) XCloseDisplay(m_Display);
    }
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    bool connected() const { return m_Display != nullptr; }
    Window FindWindow(const std::string& title) {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        Window found = 0;
        if (!XQueryTree(m_Display, DefaultRootWindow(m_Display), &root, &parent, &children, &count)) return 0;
        for (unsigned i = 0; i < count && !found; ++i) {
            char* name = nullptr;
            if (XFetchName(m_Display, children[i], &name) && name) {
                if (title == name) found = children[i];
                XFree(name);
            }
        }
        if (children) XFree(children);
        return found;
    }
    std::optional<Shot> Screenshot(Window window) {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(m_Display, window, &attributes) || attributes.map_state != IsViewable) return std::nullopt;
        XImage* image = XGetImage(m_Display, window, 0, 0, static_cast<unsigned>(attributes.width),
                                  static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
        if (!image) return std::nullopt;
        Shot shot;
        shot.width = attributes.width;
        shot.height = attributes.height;
        shot.rgb.resize(static_cast<std::size_t>(shot.width) * shot.height * 3);
        const auto channel = [](unsigned long pixel, unsigned long mask) {
            int shift = 0;
            while (mask && !(mask & 1)) mask >>= 1, ++shift;
            return static_cast<std::uint8_t>(((pixel >> shift) & mask) * 255 / (mask ? mask : 1));
        };
        std::uint8_t* out = shot.rgb.data();
        for (int y = 0; y < shot.height; ++y)
            for (int x = 0; x < shot.width; ++x) {
                const unsigned long pixel = XGetPixel(image, x, y);
                *out++ = channel(pixel, image->red_mask);
                *out++ = channel(pixel, image->green_mask);
                *out++ = channel(pixel, image->blue_mask);
            }
        XDestroyImage(image);
        return shot;
    }
    void Resize(Window window, int width, int height) {
        XResizeWindow(m_Display, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
        XSync(m_Display, False);
    }
    // What a window manager sends when its close button is pressed.
    void SendClose(Window window) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(m_Display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(m_Display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(m_Display, window, False, NoEventMask, &event);
        XSync(m_Display, False);
    }

private:
    Display* m_Display;
};

// The window's picture: the Kestrel's two 1920 x 1080 eyes side by side and the simulated phone's
// 1080 x 2400 screen as tall as them, right of the eyes.
constexpr int kEye = 1920;
constexpr int kPane = 1080 * 1080 / 2400;
constexpr int kPictureWidth = 2 * kEye + kPane;
constexpr int kPictureHeight = 1080;

// Where a part of the picture lies in a window of this size: the picture whole, keeping its
// aspect, centred.
struct Region {
    int left, top, right, bottom;
};
Region InWindow(int windowWidth, int windowHeight, double fromU, double toU, double fromV = 0, double toV = 1) {
    double scale = static_cast<double>(windowWidth) / kPictureWidth;
    if (static_cast<double>(windowHeight) / kPictureHeight < scale) scale = static_cast<double>(windowHeight) / kPictureHeight;
    const double shownWidth = kPictureWidth * scale, shownHeight = kPictureHeight * scale;
    const double left = (windowWidth - shownWidth) / 2, top = (windowHeight - shownHeight) / 2;
    return Region{static_cast<int>(left + fromU * shownWidth), static_cast<int>(top + fromV * shownHeight),
                  static_cast<int>(left + toU * shownWidth), static_cast<int>(top + toV * shownHeight)};
}
constexpr double kLeftEye[2] = {0.0, static_cast<double>(kEye) / kPictureWidth};
constexpr double kRightEye[2] = {static_cast<double>(kEye) / kPictureWidth, 2.0 * kEye / kPictureWidth};
constexpr double kPaneSpan[2] = {2.0 * kEye / kPictureWidth, 1.0};

// The home status bar's icons and the bar behind them, as the glasses show them.
constexpr std::uint8_t kIconColour[3] = {242, 242, 247};
constexpr std::uint8_t kBarColour[3] = {23, 28, 40};

bool Near(const std::uint8_t* pixel, const std::uint8_t (&colour)[3], int tolerance) {
    return std::abs(pixel[0] - colour[0]) <= tolerance && std::abs(pixel[1] - colour[1]) <= tolerance &&
           std::abs(pixel[2] - colour[2]) <= tolerance;
}

int CountColour(const Shot& shot, const Region& region, const std::uint8_t (&colour)[3], int tolerance) {
    int count = 0;
    for (int y = std::max(0, region.top); y < std::min(shot.height, region.bottom); ++y)
        for (int x = std::max(0, region.left); x < std::min(shot.width, region.right); ++x)
            count += Near(shot.At(x, y), colour, tolerance);
    return count;
}

// The status bar's left and right ends in a region, as fractions of its width (columns with a
// few of the bar's pixels, so its changing texts do not move them); nothing when no bar shows.
std::optional<std::pair<double, double>> BarEnds(const Shot& shot, const Region& region) {
    int first = -1, last = -1;
    for (int x = std::max(0, region.left); x < std::min(shot.width, region.right); ++x) {
        int count = 0;
        for (int y = std::max(0, region.top); y < std::min(shot.height, region.bottom); ++y)
            count += Near(shot.At(x, y), kBarColour, 4);
        if (count < 3) continue;
        if (first < 0) first = x;
        last = x;
    }
    if (first < 0) return std::nullopt;
    const double width = std::max(1, region.right - region.left);
    return std::pair((first - region.left) / width, (last + 1 - region.left) / width);
}

// The share of a region that is not black, and whether anything in it is.
double LitShare(const Shot& shot, const Region& region) {
    long lit = 0, all = 0;
    for (int y = std::max(0, region.top); y < std::min(shot.height, region.bottom); ++y)
        for (int x = std::max(0, region.left); x < std::min(shot.width, region.right); ++x, ++all) {
            const std::uint8_t* pixel = shot.At(x, y);
            if (pixel[0] + pixel[1] + pixel[2] > 12) ++lit;
        }
    return all ? static_cast<double>(lit) / static_cast<double>(all) : 0;
}

// Both eyes show the status bar in its colours, and the phone's pane is drawn.
std::string HomeShown(const Shot& shot) {
    for (const auto* eye : {kLeftEye, kRightEye}) {
        const Region region = InWindow(shot.width, shot.height, eye[0], eye[1]);
        const char* name = eye == kLeftEye ? "left eye" : "right eye";
        if (CountColour(shot, region, kIconColour, 6) < 20) return std::string(name) + ": no status bar icons";
        if (CountColour(shot, region, kBarColour, 4) < 200) return std::string(name) + ": no status bar";
    }
    if (LitShare(shot, InWindow(shot.width, shot.height, kPaneSpan[0], kPaneSpan[1])) < 0.5) return "the phone's pane is blank";
    return "";
}

void SavePng(const Shot& shot, const fs::path& file) {
    imaging::Image image;
    image.width = shot.width;
    image.height = shot.height;
    image.channels = 3;
    image.pixels = shot.rgb;
    if (const auto png = imaging::ImageCodec::EncodePng(image)) {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
    }
}

// Input as a person gives it: the X server's test extension through xdotool.
void Xdotool(const std::string& display, const std::vector<std::string>& arguments, const fs::path& folder) {
    std::vector<std::string> argv = {FindProgram("xdotool").value_or("xdotool").string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    Child tool(argv, {"DISPLAY=" + display}, folder);
    ASSERT_TRUE(tool.started());
    const std::optional<int> code = tool.WaitForExit(std::chrono::minutes(5));
    ASSERT_EQ(code, 0) << "xdotool failed: " << tool.log();
}

// Hang limits only, far past what a loaded machine takes: every wait ends as soon as its condition holds.
const auto kStart = std::chrono::minutes(20);
const auto kStep = std::chrono::minutes(10);

// A fresh X server on a free display, which the server picks and writes when it is ready: the
// display's name, or empty when it did not start.
std::string StartXvfb(const fs::path& xvfb, const fs::path& folder, std::unique_ptr<Child>& server) {
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0) return "";
    server = std::make_unique<Child>(std::vector<std::string>{xvfb.string(), "-displayfd", std::to_string(ready[1]), "-screen",
                                                              "0", "1920x1080x24", "-nolisten", "tcp", "-noreset"},
                                     std::vector<std::string>{}, folder, ready[1]);
    close(ready[1]);
    std::string number;
    pollfd wait{ready[0], POLLIN, 0};
    if (server->started())
        for (char c; poll(&wait, 1, 30000) > 0 && read(ready[0], &c, 1) == 1 && c != '\n';) number += c;
    close(ready[0]);
    return number.empty() ? "" : ":" + number;
}

// Polls the simulator's window (found by its title on the way) until the check of its picture holds
// or the time is up; empty, or the check's last reason.
std::string Until(XClient& x, Window& window, Child& simulator, const std::function<std::string(const Shot&)>& check,
                  Shot& last) {
    const auto deadline = Clock::now() + kStep;
    std::string why = "no picture";
    while (Clock::now() < deadline && !simulator.ended()) {
        if (!window) window = x.FindWindow("Dirudu");
        if (std::optional<Shot> shot = window ? x.Screenshot(window) : std::nullopt) {
            last = std::move(*shot);
            if ((why = check(last)).empty()) return why;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return why;
}

TEST(WindowRunTest, TheWindowShowsTheHomeAnswersKeysAndClicksKeepsItsShapeAndCloses) {
    const std::optional<fs::path> xvfb = FindProgram("Xvfb");
    if (!xvfb) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it): the windowed run is not tested";
    ASSERT_TRUE(FindProgram("xdotool")) << "xdotool is not installed (scripts/setup installs it)";
    engine::testing::TempFolder folder;

    std::unique_ptr<Child> server;
    const std::string display = StartXvfb(*xvfb, folder.path, server);
    ASSERT_FALSE(display.empty()) << "Xvfb did not start: " << (server ? server->log() : "");
    XClient x(display);
    ASSERT_TRUE(x.connected());

    // The head moves only by keys and mouse: the script holds no pose.
    const fs::path script = folder.Write("window.jsonl", "{\"frame\":1,\"glasses\":\"controller\",\"euler\":[0,0,0],\"buttons\":[]}\n");
    Child simulator({DIRUDU_EXECUTABLE, "--data", "data", "--script", script.string()},
                    {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11", "XDG_DATA_HOME=" + (folder.path / "data-home").string()},
                    DIRUDU_SOURCE_DIR);
    ASSERT_TRUE(simulator.started());
    const auto tail = [&simulator] {
        const std::string log = simulator.log();
        return log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
    };
    std::optional<std::size_t> at = simulator.WaitForLog("[LoadingScene] Load Main Scene Complete...", 0, kStart);
    ASSERT_TRUE(at) << tail();
    Window window = 0;
    // The frames come after the main scene.
    const auto until = [&](const std::function<std::string(const Shot&)>& check, Shot& last) {
        return Until(x, window, simulator, check, last);
    };

    // The home: both eyes and the phone's pane, in a window of the picture's shape.
    Shot home;
    std::string why = until(HomeShown, home);
    ASSERT_EQ(why, "") << tail();
    EXPECT_EQ(home.width, 1920);
    EXPECT_NEAR(home.height, 1920 * kPictureHeight / kPictureWidth, 1);
    const Region leftEye = InWindow(home.width, home.height, kLeftEye[0], kLeftEye[1]);
    const std::optional<std::pair<double, double>> bar = BarEnds(home, leftEye);
    ASSERT_TRUE(bar);
    const double eyeWidth = leftEye.right - leftEye.left;

    // The right button held while the mouse moves turns the head: the bar leaves its place in the eye.
    Xdotool(display, {"mousemove", "--window", std::to_string(window), "400", "200", "mousedown", "3",
                      "mousemove_relative", "--", "20", "0", "mouseup", "3"},
            folder.path);
    Shot turned;
    why = until([&](const Shot& shot) {
        const auto now = BarEnds(shot, leftEye);
        return !now || std::abs(now->first - bar->first) * eyeWidth > 20 ? "" : "the head did not turn";
    }, turned);
    EXPECT_EQ(why, "");
    // The R key brings the head back to its start pose.
    Xdotool(display, {"key", "r"}, folder.path);
    why = until([&](const Shot& shot) {
        const auto now = BarEnds(shot, leftEye);
        return now && std::abs(now->first - bar->first) * eyeWidth < 2 ? "" : "the head did not come back";
    }, turned);
    EXPECT_EQ(why, "");
    // The README's picture of the simulator's window is this run's: the home at the first start,
    // the tutorial's welcome written out over the status bar, and the phone's pane.
    constexpr std::uint8_t kText[3] = {240, 240, 240};
    Shot welcome;
    why = until([&](const Shot& shot) {
        const Region aboveTheBar = InWindow(shot.width, shot.height, kLeftEye[0], kLeftEye[1], 0, 0.7);
        return CountColour(shot, aboveTheBar, kText, 40) > 300 ? "" : "the tutorial's welcome is not written out";
    }, welcome);
    EXPECT_EQ(why, "");
    const fs::path picture = folder.path / "window-phone.png";
    SavePng(welcome, picture);
    EXPECT_EQ(testing::KeepReadmePicture(picture, "window-phone", false, false, folder.path / "picture.log"), 0)
        << testing::ReadText(folder.path / "picture.log");

    // A window of another shape shows the whole picture in the same proportions between black bars.
    x.Resize(window, 1000, 700);
    Shot resized;
    why = until([&](const Shot& shot) -> std::string {
        if (shot.width != 1000 || shot.height != 700) return "not resized";
        if (std::string home = HomeShown(shot); !home.empty()) return home;
        const Region above = InWindow(shot.width, shot.height, 0, 1, -1, 0), below = InWindow(shot.width, shot.height, 0, 1, 1, 2);
        if (LitShare(shot, {0, 0, shot.width, above.bottom - 1}) > 0 || LitShare(shot, {0, below.top + 1, shot.width, shot.height}) > 0)
            return "no black bars above and below";
        for (const auto* eye : {kLeftEye, kRightEye}) {
            const auto now = BarEnds(shot, InWindow(shot.width, shot.height, eye[0], eye[1]));
            const auto before = BarEnds(home, InWindow(home.width, home.height, eye[0], eye[1]));
            if (!now || !before || std::abs(now->first - before->first) > 0.01 || std::abs(now->second - before->second) > 0.01)
                return "the status bar is not where it was in an eye";
        }
        return "";
    }, resized);
    EXPECT_EQ(why, "") << "window " << resized.width << "x" << resized.height;

    // A click on the pane's 3DoF button, in the resized window, is a finger on the phone's screen.
    const Region button = InWindow(1000, 700, kPaneSpan[0] + 0.575 * (kPaneSpan[1] - kPaneSpan[0]), 1, 0.11, 1);
    Xdotool(display, {"mousemove", "--window", std::to_string(window), std::to_string(button.left),
                      std::to_string(button.top), "click", "1"},
            folder.path);
    EXPECT_TRUE(simulator.WaitForLog("[Phone] I/VirtualController: tracking mode 3DoF", *at, kStep)) << tail();
    EXPECT_TRUE(simulator.WaitForLog("[HomeCenter] ChangeSlamMode: homeSlamMode = TRACKING_3DOF", *at, kStep)) << tail();

    // The close button ends the run through the app's close step.
    x.SendClose(window);
    const std::optional<int> code = simulator.WaitForExit(kStep);
    ASSERT_EQ(code, 0) << tail();
    const std::string log = simulator.log();
    EXPECT_NE(log.find("[Main] Close Application", *at), std::string::npos) << tail();
    EXPECT_NE(log.find("dirudu: "), std::string::npos) << tail();
}

// The multi-screen phone's screen is drawn by the home: the pane shows that picture (the phone panel
// with its touch area), and a press of the mouse on the panel's tracking-mode option is a finger there
// that the panel takes (its glasses, the Plover, track three degrees of freedom: the next mode is 0DoF).
TEST(WindowRunTest, OnTheMultiScreenPhoneThePaneShowsTheHomesPanelAndAClickReachesIt) {
    const std::optional<fs::path> xvfb = FindProgram("Xvfb");
    if (!xvfb) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it): the windowed run is not tested";
    ASSERT_TRUE(FindProgram("xdotool")) << "xdotool is not installed (scripts/setup installs it)";
    engine::testing::TempFolder folder;
    std::unique_ptr<Child> server;
    const std::string display = StartXvfb(*xvfb, folder.path, server);
    ASSERT_FALSE(display.empty()) << "Xvfb did not start: " << (server ? server->log() : "");
    XClient x(display);
    ASSERT_TRUE(x.connected());

    Child simulator({DIRUDU_EXECUTABLE, "--data", "data", "--phone", "MultiScreen"},
                    {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11", "XDG_DATA_HOME=" + (folder.path / "data-home").string()},
                    DIRUDU_SOURCE_DIR);
    ASSERT_TRUE(simulator.started());
    const auto tail = [&simulator] {
        const std::string log = simulator.log();
        return log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
    };
    std::optional<std::size_t> at = simulator.WaitForLog("[LoadingScene] Load Main Scene Complete...", 0, kStart);
    ASSERT_TRUE(at) << tail();
    // The phone's panel takes clicks while the glasses still show the loading ring; the home with its
    // dialogs comes after, and a switch before it has no dialog to tell of it (a toast does).
    ASSERT_TRUE(simulator.WaitForLog("HomeModule: OnLoad", *at, kStart)) << tail();

    // The picture: the Plover's two 1920 x 1080 eyes and the phone's 1080 x 2460 screen as tall as them.
    constexpr int paneWidth = 1080 * 1080 / 2460;
    constexpr double pictureWidth = 2 * kEye + paneWidth, pictureHeight = kPictureHeight;
    // Columns of the picture, whole height, in the window.
    const auto inPicture = [](const Shot& shot, double fromX, double toX) {
        const double scale = std::min(shot.width / pictureWidth, shot.height / pictureHeight);
        const double left = (shot.width - pictureWidth * scale) / 2, top = (shot.height - pictureHeight * scale) / 2;
        return Region{static_cast<int>(left + fromX * scale), static_cast<int>(top), static_cast<int>(left + toX * scale),
                      static_cast<int>(top + pictureHeight * scale)};
    };
    // A part of the pane (fractions of its width and height from its top left) in the window.
    const auto inPane = [](const Shot& shot, double fromU, double toU, double fromV, double toV) {
        const double scale = std::min(shot.width / pictureWidth, shot.height / pictureHeight);
        const double left = (shot.width - pictureWidth * scale) / 2 + 2 * kEye * scale;
        const double top = (shot.height - pictureHeight * scale) / 2;
        const double width = paneWidth * scale, height = pictureHeight * scale;
        return Region{static_cast<int>(left + fromU * width), static_cast<int>(top + fromV * height),
                      static_cast<int>(left + toU * width), static_cast<int>(top + toV * height)};
    };
    // The panel's touch area (960 x 1100 canvas units, 200 above the middle) and its tracking-mode option
    // (300 x 110, 690 below the middle), as the phone's 1080 x 2460 screen holds them.
    const auto touchArea = [&](const Shot& shot) { return inPane(shot, 0.1, 0.9, 0.25, 0.6); };
    const auto option = [&](const Shot& shot) { return inPane(shot, 0.4, 0.6, 0.765, 0.795); };
    constexpr std::uint8_t kTouchAreaColour[3] = {48, 54, 66};
    const auto meanOf = [](const Shot& shot, const Region& region) {
        long sum = 0, count = 0;
        for (int y = std::max(0, region.top); y < std::min(shot.height, region.bottom); ++y)
            for (int x = std::max(0, region.left); x < std::min(shot.width, region.right); ++x, ++count)
                sum += shot.At(x, y)[0] + shot.At(x, y)[1] + shot.At(x, y)[2];
        return count ? static_cast<double>(sum) / static_cast<double>(count) : 0.0;
    };

    Window window = 0;
    const auto until = [&](const std::function<std::string(const Shot&)>& check, Shot& last) {
        return Until(x, window, simulator, check, last);
    };

    // The glasses show the home (the loading screen's gradient gone, the home drawn on black), and
    // the pane the home's picture of the phone's screen: its touch area fills the middle.
    Shot shown;
    std::string why = until([&](const Shot& shot) -> std::string {
        for (int eye : {0, 1})
            if (const double lit = LitShare(shot, inPicture(shot, eye * kEye, (eye + 1) * kEye)); lit > 0.5 || lit < 0.005)
                return std::string(eye ? "right" : "left") + " eye: " + (lit > 0.5 ? "the loading screen" : "nothing drawn");
        const Region area = touchArea(shot);
        const int all = std::max(1, (area.right - area.left) * (area.bottom - area.top));
        return CountColour(shot, area, kTouchAreaColour, 8) * 10 > all * 8 ? "" : "the pane shows no touch area of the panel";
    }, shown);
    ASSERT_EQ(why, "") << tail();
    const double idle = meanOf(shown, option(shown));

    // Held on the option, the finger presses it (the pane shows it pressed); let go, the option takes the click.
    const Region target = option(shown);
    Xdotool(display, {"mousemove", "--window", std::to_string(window), std::to_string((target.left + target.right) / 2),
                      std::to_string((target.top + target.bottom) / 2), "mousedown", "1"},
            folder.path);
    Shot pressed;
    why = until([&](const Shot& shot) {
        return std::abs(meanOf(shot, option(shot)) - idle) > 20 ? "" : "the option does not show the press";
    }, pressed);
    EXPECT_EQ(why, "") << tail();
    Xdotool(display, {"mouseup", "1"}, folder.path);
    // Should the tip not come, the lines that tell what the home did instead: its dialogs, the
    // stored mode and the tracking's answers, from the start.
    const auto trackingLines = [&simulator] {
        std::istringstream log(simulator.log());
        std::string lines;
        for (std::string line; std::getline(log, line);)
            for (const char* topic : {"[DialogContainer]", "FollowMode", "Tracking", "Tutorial", "SlamMode"})
                if (line.find(topic) != std::string::npos) {
                    lines += line + "\n";
                    break;
                }
        return lines;
    };
    EXPECT_TRUE(simulator.WaitForLog("Switched to 0DoF tracking", *at, kStep)) << trackingLines();

    x.SendClose(window);
    const std::optional<int> code = simulator.WaitForExit(kStep);
    ASSERT_EQ(code, 0) << tail();
}

}  // namespace
}  // namespace dirudu
