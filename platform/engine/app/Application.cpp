/*
 * Holds the application-wide state behind the static Application interface: settings, run flags,
 * frame rate target, quit request, reachability and two events. The host fills it through Reset
 * and then moves the flags with the private setters, while other code reads it through the
 * getters. A quit is only recorded here; the host has to poll quitRequested and act on it.
 * Settings and run flags are plain data, while the quit request, exit code and reachability are
 * atomics.
 */
#include "engine/app/Application.h"

#include <atomic>

namespace engine {

namespace {
// No lock covers these fields, so one thread must not read them while another changes them.
struct AppState {
    Application::Settings settings;
    int targetFrameRate = -1;
    bool playing = false;
    bool quitting = false;
    bool focused = true;
};
AppState s_App;
std::atomic<bool> s_QuitRequested{false};
std::atomic<int> s_ExitCode{0};
std::atomic<NetworkReachability> s_Reachability{NetworkReachability::ReachableViaLocalAreaNetwork};

// The event is built on first use, so subscribing does not depend on the initialisation order of
// other globals.
Application::LogEvent& LogEventInstance() {
    static Application::LogEvent s_Event;
    return s_Event;
}
Event<>& QuittingEvent() {
    static Event<> s_Event;
    return s_Event;
}
}  // namespace

RuntimePlatform Application::platform() { return s_App.settings.platform; }

// Not the opposite of isMobilePlatform: for a desktop player such as LinuxPlayer both return
// false.
bool Application::isEditor() {
    switch (s_App.settings.platform) {
        case RuntimePlatform::LinuxEditor:
        case RuntimePlatform::WindowsEditor:
        case RuntimePlatform::OSXEditor:
            return true;
        default:
            return false;
    }
}

bool Application::isMobilePlatform() {
    return s_App.settings.platform == RuntimePlatform::Android || s_App.settings.platform == RuntimePlatform::IPhonePlayer;
}

// This getter and those below return references into s_App, so a kept reference shows new text
// after Reset.
const std::string& Application::dataPath() { return s_App.settings.dataPath; }
const std::string& Application::persistentDataPath() { return s_App.settings.persistentDataPath; }
const std::string& Application::streamingAssetsPath() { return s_App.settings.streamingAssetsPath; }
const std::string& Application::temporaryCachePath() { return s_App.settings.temporaryCachePath; }
const std::string& Application::version() { return s_App.settings.version; }
const std::string& Application::identifier() { return s_App.settings.identifier; }
const std::string& Application::productName() { return s_App.settings.productName; }

int Application::targetFrameRate() { return s_App.targetFrameRate; }
// Zero and negative rates collapse to the single value -1: 0 and -5 both store -1, while 60 stays
// 60.
void Application::SetTargetFrameRate(int fps) { s_App.targetFrameRate = fps <= 0 ? -1 : fps; }

bool Application::isPlaying() { return s_App.playing; }
bool Application::isQuitting() { return s_App.quitting; }
bool Application::isFocused() { return s_App.focused; }

void Application::Quit(int exitCode) {
    // The code is stored before the flag, so a thread that sees the request also sees its exit
    // code. isQuitting does not change here; SetQuitting does that.
    s_ExitCode.store(exitCode);
    s_QuitRequested.store(true);
}

int Application::exitCode() { return s_ExitCode.load(); }

NetworkReachability Application::internetReachability() { return s_Reachability.load(); }
void Application::SetInternetReachability(NetworkReachability value) { s_Reachability.store(value); }

Application::LogEvent& Application::logMessageReceived() { return LogEventInstance(); }
Event<>& Application::quitting() { return QuittingEvent(); }

void Application::Reset(const Settings& settings) {
    // Must come before the settings are copied, since it wipes them along with the flags.
    // Afterwards playing and quitting are false and focused is true.
    s_App = AppState{};
    s_App.settings = settings;
    s_QuitRequested.store(false);
    s_ExitCode.store(0);
    s_Reachability.store(NetworkReachability::ReachableViaLocalAreaNetwork);
    LogEventInstance().Clear();
    QuittingEvent().Clear();
}

void Application::SetPlaying(bool playing) { s_App.playing = playing; }
void Application::SetQuitting(bool quitting) { s_App.quitting = quitting; }
void Application::SetFocused(bool focused) { s_App.focused = focused; }
bool Application::quitRequested() { return s_QuitRequested.load(); }
// Withdraws the request but leaves the exit code readable.
void Application::ClearQuitRequest() { s_QuitRequested.store(false); }

}  // namespace engine
